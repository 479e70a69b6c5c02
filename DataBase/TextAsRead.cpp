/*
 * Turns a stored value into the text a listing shows for it, inside SQL. Registration takes the
 * raw handle from the Qt connection and installs the callback, which the engine then runs on the
 * values. The callback branches on the storage class: numbers and blobs go through QVariant,
 * well-formed text is returned as it is, and malformed text is decoded through UTF-16. These
 * conversions must stay in step with SQLiteStatementRead, or SQL ordering would differ from the
 * displayed text.
 */
#include "DataBase/TextAsRead.h"

#include "DataBase/SQLiteStatementRead.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace Kelvor::Ambrel {

namespace {

// Whether the bytes are UTF-8 as the engine reads them back unchanged: every character in its
// shortest form, no surrogate, no U+FFFE or U+FFFF, none past U+10FFFF.
bool IsUtf8(unsigned char const* text, int size)
{
    int i = 0;
    while (i < size) {
        unsigned char const lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned int c = 0;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they end in the rejection
        // below, as do stray continuation bytes.
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
            c = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            c = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            c = lead & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= size || (text[i + k] & 0xc0) != 0x80)
                return false;
            c = (c << 6) | (text[i + k] & 0x3f);
        }
        // E0 9F BF decodes to 0x7FF, below the 0x800 that three bytes must reach, so it is
        // rejected as overlong.
        unsigned int const least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
        // The mask clears the lowest bit, so one comparison catches both 0xFFFE and 0xFFFF;
        // 0x1FFFE keeps its higher bits and passes.
        if (c < least || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) || (c & 0xfffffffe) == 0xfffe)
            return false;
        i += more + 1;
    }
    return true;
}

void Result(sqlite3_context* context, QString const& text)
{
    QByteArray const utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void TextAsReadFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_value* const value = argv[0];
    // Other values read as the text of the value a listing reads of them.
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
        Result(context, QVariant(qlonglong(sqlite3_value_int64(value))).toString());
        return;
    case SQLITE_FLOAT:
        Result(context, QVariant(sqlite3_value_double(value)).toString());
        return;
    case SQLITE_BLOB:
        Result(context,
               QVariant(QByteArray(static_cast<char const*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)))
                   .toString());
        return;
    default:
        break;
    }
    int const size = sqlite3_value_bytes(value);
    auto const* text = static_cast<unsigned char const*>(sqlite3_value_blob(value));
    if (size == 0 || IsUtf8(text, size)) {
        sqlite3_result_value(context, value);
        return;
    }
    // The engine's own UTF-16 form, made of a copy, as the listings read it.
    sqlite3_value* const copy = sqlite3_value_dup(value);
    if (!copy) {
        sqlite3_result_error_nomem(context);
        return;
    }
    auto const* utf16 = static_cast<QChar const*>(sqlite3_value_text16(copy));
    // QString copies the characters, so the duplicate can be freed right after; 6 bytes make 3
    // UTF-16 units.
    QString const read(utf16, sqlite3_value_bytes16(copy) / int(sizeof(QChar)));
    sqlite3_value_free(copy);
    Result(context, read);
}

} // namespace

bool RegisterTextAsRead(QSqlDatabase& database)
{
    sqlite3* const db = SQLiteStatementRead::HandleOf(database);
    if (!db)
        return false;
    // The deterministic flag lets the engine evaluate a call with constant arguments once per
    // statement.
    return sqlite3_create_function_v2(db, "text_as_read", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, &TextAsReadFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace Kelvor::Ambrel
