#pragma once

#include <QSqlDatabase>

namespace Kelvor::Ambrel {

// Replaces SQLite's lower(), which folds ASCII letters only, on this connection by one that folds
// every letter as QString::toLower does (Cyrillic, Greek, accented Latin ...). The statements keep
// calling lower()/LOWER() and the triggers stored in the file keep their text.
// Returns false when the driver gives no SQLite handle.
bool RegisterUnicodeLower(QSqlDatabase& database);

} // namespace Kelvor::Ambrel
