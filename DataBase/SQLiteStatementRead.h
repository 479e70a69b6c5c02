#pragma once

#include "DataBase/ConnectionLock.h"
#include "DataBase/ISQLReader.h"

#include <QSqlDatabase>

#include <memory>

struct sqlite3;

namespace Kelvor::Ambrel {

// A forward-only reader straight over the connection's SQLite handle. It binds and converts
// values as Qt's SQLite driver does, but converts only the columns asked for. Like every reader
// it holds the connection lock from construction to destruction.
class SQLiteStatementRead : public ISQLReader {
public:
    // The reader, or null when the statement is one that Qt's driver must judge itself: no open
    // SQLite handle, a statement that does not prepare, more than one statement, or placeholders
    // other than ":name". The caller then reads through Qt, which gives the same result or error.
    // With `onlyReading`, also null for a statement that would change a database file.
    static std::unique_ptr<ISQLReader> Create(QString const& statement, QSqlDatabase& database, ConnectionLock& lock,
                                              bool onlyReading = false);
    // The SQLite handle under an open connection of Qt's driver, or null.
    static sqlite3* HandleOf(QSqlDatabase const& database);

    ~SQLiteStatementRead() override;

    ISQLReader& Exec(QueryParameters const& parameters) override;
    bool Next() override;
    QVariant Value(int column) const override;
    int IndexOf(QString const& column, bool mustExist) const override;
    QString Text(int column) const override;
    bool Utf8(int column, std::string& text) const override;
    qlonglong Integer(int column) const override;

private:
    struct Impl;
    explicit SQLiteStatementRead(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Ambrel
