/*
 * Folds SQL text to lower case through QString: the callback decodes UTF-8, folds and encodes
 * again, and registration installs it on one connection's handle.
 */
#include "DataBase/UnicodeLower.h"

#include "DataBase/SQLiteStatementRead.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace Kelvor::Ambrel {

namespace {

void UnicodeLowerFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Fetching the text first converts a number to its digits, so the byte count that follows
    // measures that UTF-8 text.
    auto const* text = reinterpret_cast<char const*>(sqlite3_value_text(argv[0]));
    int const size = sqlite3_value_bytes(argv[0]);
    QByteArray const lower = QString::fromUtf8(text, size).toLower().toUtf8();
    sqlite3_result_text(context, lower.constData(), lower.size(), SQLITE_TRANSIENT);
}

} // namespace

bool RegisterUnicodeLower(QSqlDatabase& database)
{
    sqlite3* const db = SQLiteStatementRead::HandleOf(database);
    if (!db)
        return false;
    // Sharing the built-in's name and argument count is what makes this definition override it.
    return sqlite3_create_function_v2(db, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      &UnicodeLowerFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace Kelvor::Ambrel
