#pragma once

#include <QString>

// Channels of the named signal bus that the shared libraries define; each text equals its name.
namespace Kelvor::Brisken::BriskenInt::IObjectsConnectorID {

inline QString const GET_BATCH_UNDO = QStringLiteral("GET_BATCH_UNDO");
inline QString const BEFORE_DATA_UPDATED = QStringLiteral("BEFORE_DATA_UPDATED");
inline QString const DATA_UPDATED = QStringLiteral("DATA_UPDATED");
inline QString const DELETE_DATA = QStringLiteral("DELETE_DATA");
inline QString const DELETE_DATA_PERMANENTLY = QStringLiteral("DELETE_DATA_PERMANENTLY");
inline QString const RESTORE_DATA = QStringLiteral("RESTORE_DATA");
inline QString const GET_UI_CONTROLLER = QStringLiteral("GET_UI_CONTROLLER");

} // namespace Kelvor::Brisken::BriskenInt::IObjectsConnectorID
