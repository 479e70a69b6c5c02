#pragma once

namespace Kelvor::Brisken {

// The finished operation that a completion toast reports.
enum class NotificationType : int {
    Loaded = 0,
    Created = 1,
    MovedToArchive = 2,
    AddedToAlbum = 3,
    AddedToTags = 4,
    RemovedFromTags = 5,
    AddedToFavorites = 6,
    RemovedFromFavorites = 7,
    Renamed = 8,
    Exported = 9,
    RestoredFromArchive = 10,
    Deleted = 11,
};

} // namespace Kelvor::Brisken
