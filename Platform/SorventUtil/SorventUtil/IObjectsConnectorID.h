#pragma once

#include <QString>

// Channels of the named signal bus that the photo-kit libraries define; each text equals its name.
namespace Kelvor::Sorvent::Workspace::IObjectsConnectorID {
inline QString const RESET_WORKSPACECONTROLLER_CACHE = QStringLiteral("RESET_WORKSPACECONTROLLER_CACHE");
} // namespace Kelvor::Sorvent::Workspace::IObjectsConnectorID

namespace Kelvor::Sorvent::IPC::IObjectsConnectorID {
inline QString const REMOVE_GPS_INFO = QStringLiteral("REMOVE_GPS_INFO");
inline QString const SEND_FILE = QStringLiteral("SEND_FILE");
} // namespace Kelvor::Sorvent::IPC::IObjectsConnectorID
