/*
 * Numbers the menu entries explicitly, so reordering the lines changes no value. The enumeration
 * is unscoped: its values convert to int implicitly, and its names become visible unqualified
 * through a using-directive, as the action lists rely on.
 */
#pragma once

#include <QMetaType>

namespace Kelvor::Brisken::ContextMenu {

// The entries a tile's context menu can offer; the values are fixed.
enum ContextAction : int {
    Delete = 0,
    DeletePermanently = 1,
    ViewPhoto = 2,
    ViewPhotoInFullscreen = 3,
    ViewContents = 4,
    AddToFavorite = 5,
    RemoveFromFavorite = 6,
    Export = 7,
    Rename = 8,
    RenameAlbum = 9,
    Properties = 10,
    AlbumProperties = 11,
    RotateLeft = 12,
    RotateRight = 13,
    FlipVertically = 14,
    FlipHorizontally = 15,
    Resize = 16,
    AutoEnhance = 17,
    AutoAlign = 18,
    OpenWithMarbleo = 19,
    AddTags = 20,
    RemoveTags = 21,
    AddToAlbum = 22,
    Clusterize = 23,
    Restore = 24,
    Find = 25,
    Explore = 26,
    Duplicate = 27,
};

} // namespace Kelvor::Brisken::ContextMenu
