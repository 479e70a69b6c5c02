#pragma once

#include <QString>

// Channels of the named signal bus that the photo-kit libraries define; each text equals its name.
namespace Kelvor::Sorvent::Workspace::IObjectsConnectorID {
inline QString const RESET_WORKSPACECONTROLLER_CACHE = QStringLiteral("RESET_WORKSPACECONTROLLER_CACHE");
} // namespace Kelvor::Sorvent::Workspace::IObjectsConnectorID

namespace Kelvor::Sorvent::IPC::IObjectsConnectorID {
inline QString const REMOVE_GPS_INFO = QStringLiteral("REMOVE_GPS_INFO");
inline QString const SEND_FILE = QStringLiteral("SEND_FILE");
// Pull: whether a path was handed to the photo editor by the link (false when no link answers).
inline QString const IS_HANDED_TO_EDITOR = QStringLiteral("IS_HANDED_TO_EDITOR");
} // namespace Kelvor::Sorvent::IPC::IObjectsConnectorID

namespace Kelvor::Sorvent::Hotkey::IObjectsConnectorID {
inline QString const PARSE_ACTION = QStringLiteral("PARSE_ACTION");
inline QString const PARSE_MENU = QStringLiteral("PARSE_MENU");
inline QString const PARSE_WIDGET = QStringLiteral("PARSE_WIDGET");
} // namespace Kelvor::Sorvent::Hotkey::IObjectsConnectorID

// Channels of the workspace and its photo view.
namespace Kelvor::Sorvent::SorventInt::IObjectsConnectorID {
inline QString const OPEN_FILE = QStringLiteral("OPEN_FILE");
inline QString const SET_WORKSPACE_FOCUS = QStringLiteral("SET_WORKSPACE_FOCUS");
inline QString const BEFORE_RESET_WORKSPACECONTROLLER = QStringLiteral("BEFORE_RESET_WORKSPACECONTROLLER");
inline QString const COMPARE_IS_ACTIVE = QStringLiteral("COMPARE_IS_ACTIVE");
inline QString const UI_CONTROL_USED = QStringLiteral("UI_CONTROL_USED");
inline QString const SAVE_FILE_AFTER = QStringLiteral("SAVE_FILE_AFTER");
} // namespace Kelvor::Sorvent::SorventInt::IObjectsConnectorID

// Channels of the crop frame.
namespace Kelvor::Sorvent::SorventCropBase::IObjectsConnectorID {
inline QString const CROP_APPLY = QStringLiteral("CROP_APPLY");
inline QString const CROP_AREA_CHANGED = QStringLiteral("CROP_AREA_CHANGED");
} // namespace Kelvor::Sorvent::SorventCropBase::IObjectsConnectorID
