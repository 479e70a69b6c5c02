#pragma once

#include <QMetaType>

#include <cstdint>

namespace Kelvor::Brisken {

// Where in the user interface a command was started; -1 to 1 have no user origin.
enum class LaunchMode : std::int32_t {
    Undefined = -1,
    Automatic = 0,
    Undo = 1,
    MainMenu = 2,
    ContextMenu = 3,
    Shortcut = 4,
    Dialog = 5,
    DragAndDrop = 6,
    External = 7,
    TileButton = 8,
    TileDoubleClick = 9,
    TopPanelButton = 10,
    BottomPanelButton = 11,
    SinglePanelButton = 12,
    MultiplePanelButton = 13,
    FirstScreenButton = 14,
    TreeItemLabelButton = 15,
    TreeItemDoubleClick = 16,
    CancelAddAlbum = 17,
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::LaunchMode)
