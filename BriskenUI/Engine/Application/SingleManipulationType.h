#pragma once

namespace Kelvor::Brisken {

// The buttons of the single-photo action bar.
enum class SingleManipulationType : int {
    Delete = 1,
    DeletePermanently = 2,
    Restore = 3,
    Favorite = 4,
    AddToAlbum = 5,
    Export = 6,
    OpenWithEditor = 7,
    Tags = 8,
    Spacer = 9,
};

} // namespace Kelvor::Brisken
