#pragma once

#include <QSqlDatabase>

namespace Kelvor::Ambrel {

// Adds text_as_read(x) to this connection: the text that a listing reads of a stored value
// (ISQLReader::Text), so that a statement can order and compare stored values as their listings do.
// A text that is no UTF-8 reads as what the engine makes of it in UTF-16 (a byte that starts no
// character becomes U+FFFD), a valid one as itself; a blob as its bytes read as UTF-8, a number as
// its digits; NULL stays NULL.
// Returns false when the driver gives no SQLite handle.
bool RegisterTextAsRead(QSqlDatabase& database);

} // namespace Kelvor::Ambrel
