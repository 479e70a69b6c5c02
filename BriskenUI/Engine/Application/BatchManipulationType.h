#pragma once

namespace Kelvor::Brisken {

// The buttons of the multi-selection action bar; 8 has no button.
enum class BatchManipulationType : int {
    Delete = 0,
    DeletePermanently = 1,
    Restore = 2,
    Favorite = 3,
    AddToAlbum = 4,
    Export = 5,
    Tags = 6,
    Rename = 7,
    Spacer = 9,
    Duplicates = 10,
};

} // namespace Kelvor::Brisken
