/*
 * Numbers the kinds of catalogue change that a data update can report, and registers the enum with
 * Qt's meta-type system.
 */
#pragma once

#include <QMetaType>

namespace Kelvor::Brisken {

// Why the controller reported a data update.
enum class CheckStateReason : int {
    FilesAdded = 0,
    AlbumCreated = 1,
    AddedToAlbum = 2,
    AddedToTag = 3,
    AddedToFavorites = 4,
    ArtifactsCopied = 5,
    Restored = 6,
    MovedToArchive = 7,
    RemovedFromAlbum = 8,
    RemovedFromTag = 9,
    RemovedFromFavorites = 10,
    DeletedPermanently = 11,
    DataWasRenamed = 12,
};

} // namespace Kelvor::Brisken

// Must stand outside the namespace, because the macro specialises a global Qt template.
Q_DECLARE_METATYPE(Kelvor::Brisken::CheckStateReason)
