#include "DataBase/SQLiteStatementRead.h"

#include "DataBase/YieldingReads.h"

#include "DataBase/DateText.h"

#include "Velmora/Exception.h"

#include <QSqlDriver>
#include <QTime>

#include <glog/logging.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace Kelvor::Ambrel {

namespace {

bool BlankTail(char const* tail)
{
    for (; tail && *tail; ++tail)
        if (!std::strchr(" \t\n\r\v\f", *tail))
            return false;
    return true;
}

// Qt binds by the ":name" placeholders that it finds itself; any other form it counts differently.
bool OnlyColonPlaceholders(sqlite3_stmt* statement)
{
    int const count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i) {
        char const* const name = sqlite3_bind_parameter_name(statement, i);
        if (!name || name[0] != ':')
            return false;
    }
    return true;
}

// Eight bytes at a time: the ids, names and paths of a listing are mostly ASCII and tens of bytes long.
bool IsAscii(char const* text, int size)
{
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
    std::uint64_t any = 0;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, sizeof(word));
        any |= word;
    }
    unsigned char const* bytes = reinterpret_cast<unsigned char const*>(text);
    for (; i < size; ++i)
        any |= bytes[i];
    return (any & HIGH_BITS) == 0;
}

// The conversions of Qt's SQLite driver, value by value, so that both paths store the same.
int BindValue(sqlite3_stmt* statement, int index, QVariant const& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        QByteArray const* bytes = static_cast<QByteArray const*>(value.constData());
        return sqlite3_bind_blob(statement, index, bytes->constData(), bytes->size(), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QTime: {
        QString const text = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
        return sqlite3_bind_text16(statement, index, text.utf16(), text.size() * int(sizeof(QChar)), SQLITE_TRANSIENT);
    }
    case QMetaType::QString: {
        QString const* text = static_cast<QString const*>(value.constData());
        return sqlite3_bind_text16(statement, index, text->utf16(), text->size() * int(sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    default: {
        QString const text = value.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(), text.size() * int(sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

struct SQLiteStatementRead::Impl {
    // First member, so that it is let go last, after the statement was finalised.
    std::unique_lock<ConnectionLock> lock;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    QString text;
    std::vector<QString> columns;
    bool firstRowPending = false;
    bool onRow = false;
    bool done = true;

    explicit Impl(ConnectionLock& mutex) : lock(mutex) {}
    ~Impl()
    {
        Hold();
        Finalize();
    }

    // The connection again after a read that gave way let it go.
    void Hold()
    {
        if (!lock.owns_lock())
            lock.lock();
    }

    void Finalize()
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }

    // The text of the errors of Qt's driver: what failed, the statement, SQLite's message.
    [[noreturn]] void Throw(char const* what) const
    {
        VELMORA_THROW(
            Exception,
            (QString::fromLatin1(what) + "\n" + text + "\n" + QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
    }

    void Bind(QueryParameters const& parameters)
    {
        for (auto const& [name, value] : parameters) {
            int const index = sqlite3_bind_parameter_index(statement, name.toUtf8().constData());
            // Qt ignores a name that the statement does not hold.
            if (index == 0)
                continue;
            if (BindValue(statement, index, DateText::ToBindable(value)) != SQLITE_OK)
                Throw("Unable to bind parameters");
        }
    }

    void ReadColumnNames()
    {
        if (!columns.empty())
            return;
        int const count = sqlite3_column_count(statement);
        columns.reserve(count);
        // Qt's record drops double quotes from the names.
        for (int i = 0; i < count; ++i)
            columns.push_back(QString::fromUtf8(sqlite3_column_name(statement, i)).remove(QLatin1Char('"')));
    }

    // Returns false at the end. A failing step throws, also after some rows: a result cut short
    // must not pass for a whole one.
    bool Step()
    {
        int const result = sqlite3_step(statement);
        if (result == SQLITE_ROW)
            return true;
        done = true;
        if (result == SQLITE_DONE) {
            sqlite3_reset(statement);
            return false;
        }
        QString const message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(statement);
        // A background read that gave way hands the connection over at once: the error it throws
        // takes longer to make (with its call stack) than the waiting thread's read.
        if (result == SQLITE_INTERRUPT && YieldingReads::Active())
            lock.unlock();
        VELMORA_THROW(Exception, ("Unable to fetch row\n" + text + "\n" + message).toStdString());
    }

    bool OnColumn(int column) const { return onRow && column >= 0 && column < static_cast<int>(columns.size()); }

    // The value of a column of the current row, or null outside a row. One call into the engine per
    // column: the value's own accessors below then neither check the statement nor its error state
    // again, as each sqlite3_column_* call does. The connection lock that this reader holds keeps
    // every other use of the connection out while the value is read.
    sqlite3_value* ColumnValue(int column) const
    {
        return OnColumn(column) ? sqlite3_column_value(statement, column) : nullptr;
    }

    // The stored UTF-8 bytes of a TEXT value. The byte count comes first: it turns the text into
    // UTF-8 when it is not already; the blob pointer then gives those bytes without the copy that
    // sqlite3_value_text makes to terminate them.
    static char const* Bytes(sqlite3_value* value, int& size)
    {
        size = sqlite3_value_bytes(value);
        return size == 0 ? "" : static_cast<char const*>(sqlite3_value_blob(value));
    }

    QString Text(sqlite3_value* value) const
    {
        int size = 0;
        char const* const utf8 = Bytes(value, size);
        if (IsAscii(utf8, size))
            return QString::fromLatin1(utf8, size);
        // Anything else exactly as Qt reads it: SQLite's own UTF-16 form, made of a copy of the value.
        // Made in place it would leave the column in UTF-16, which a later Bytes() then reads as the
        // column's UTF-8 bytes (and as ASCII when no byte of the UTF-16 form has its high bit set).
        sqlite3_value* const copy = sqlite3_value_dup(value);
        if (!copy)
            Throw("Unable to read a text");
        auto const* utf16 = static_cast<QChar const*>(sqlite3_value_text16(copy));
        QString const text(utf16, sqlite3_value_bytes16(copy) / int(sizeof(QChar)));
        sqlite3_value_free(copy);
        return text;
    }

    QVariant Value(sqlite3_value* value) const
    {
        if (!value)
            return QVariant();
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_NULL:
            return QVariant(QVariant::String);
        case SQLITE_BLOB: {
            // The count first, as for texts: the pointer then stays valid.
            int const size = sqlite3_value_bytes(value);
            return QByteArray(static_cast<char const*>(sqlite3_value_blob(value)), size);
        }
        default:
            return Text(value);
        }
    }
};

sqlite3* SQLiteStatementRead::HandleOf(QSqlDatabase const& database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    QVariant const handle = database.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

std::unique_ptr<ISQLReader> SQLiteStatementRead::Create(QString const& statement, QSqlDatabase& database,
                                                        ConnectionLock& lock, bool onlyReading)
{
    auto impl = std::make_unique<Impl>(lock);
    impl->db = HandleOf(database);
    if (!impl->db)
        return nullptr;
    QByteArray const utf8 = statement.toUtf8();
    char const* tail = nullptr;
    if (sqlite3_prepare_v3(impl->db, utf8.constData(), utf8.size() + 1, 0, &impl->statement, &tail) != SQLITE_OK ||
        !impl->statement || !BlankTail(tail) || !OnlyColonPlaceholders(impl->statement) ||
        (onlyReading && !sqlite3_stmt_readonly(impl->statement)))
        return nullptr;
    impl->text = statement;
    return std::unique_ptr<ISQLReader>(new SQLiteStatementRead(std::move(impl)));
}

SQLiteStatementRead::SQLiteStatementRead(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{}

SQLiteStatementRead::~SQLiteStatementRead() = default;

ISQLReader& SQLiteStatementRead::Exec(QueryParameters const& parameters)
{
    Impl& d = *m_impl;
    d.Hold();
    d.onRow = false;
    d.firstRowPending = false;
    d.done = true;
    if (sqlite3_reset(d.statement) != SQLITE_OK)
        d.Throw("Unable to reset statement");
    d.Bind(parameters);
    d.done = false;
    d.firstRowPending = d.Step();
    d.ReadColumnNames();
    return *this;
}

bool SQLiteStatementRead::Next()
{
    Impl& d = *m_impl;
    if (d.firstRowPending) {
        d.firstRowPending = false;
        d.onRow = true;
        return true;
    }
    d.onRow = !d.done && d.Step();
    return d.onRow;
}

QVariant SQLiteStatementRead::Value(int column) const
{
    Impl const& d = *m_impl;
    return d.Value(d.ColumnValue(column));
}

QString SQLiteStatementRead::Text(int column) const
{
    Impl const& d = *m_impl;
    sqlite3_value* const value = d.ColumnValue(column);
    if (value && sqlite3_value_type(value) == SQLITE_TEXT)
        return d.Text(value);
    return d.Value(value).toString();
}

bool SQLiteStatementRead::Utf8(int column, std::string& text) const
{
    Impl const& d = *m_impl;
    sqlite3_value* const value = d.ColumnValue(column);
    if (!value || sqlite3_value_type(value) != SQLITE_TEXT)
        return false;
    int size = 0;
    char const* const utf8 = Impl::Bytes(value, size);
    if (!IsAscii(utf8, size)) {
        text = d.Text(value).toStdString();
        return true;
    }
    text.assign(utf8, size);
    return true;
}

qlonglong SQLiteStatementRead::Integer(int column) const
{
    Impl const& d = *m_impl;
    sqlite3_value* const value = d.ColumnValue(column);
    if (value && sqlite3_value_type(value) == SQLITE_INTEGER)
        return sqlite3_value_int64(value);
    return d.Value(value).toLongLong();
}

int SQLiteStatementRead::IndexOf(QString const& column, bool mustExist) const
{
    auto const& columns = m_impl->columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == column)
            return static_cast<int>(i);
    if (mustExist)
        VELMORA_THROW(Exception, ("The result has no column " + column + "\n" + m_impl->text).toStdString());
    return -1;
}

} // namespace Kelvor::Ambrel
