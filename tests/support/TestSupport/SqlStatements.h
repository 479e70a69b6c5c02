#pragma once

// Statements that tests run on a connection of the database library.
// Header-only: a test executable that includes it links DataBase.

#include "DataBase/IDataBaseConnection.h"

#include <QString>
#include <QVariant>

#include <atomic>

namespace Kelvor::TestSupport {

// A connection name that no other connection of the process has.
inline QString UniqueConnectionName(QString const& prefix)
{
    static std::atomic<int> counter{0};
    return prefix + QString::number(counter.fetch_add(1));
}

// Runs one statement outside any transaction (DDL in tests).
inline void RunSql(Ambrel::IDataBaseConnection& connection, QString const& statement,
                   Ambrel::QueryParameters const& parameters = {})
{
    connection.Read(statement, true)->Exec(parameters);
}

// The first column of the first row; a null QVariant when there is no row.
inline QVariant Scalar(Ambrel::IDataBaseConnection const& connection, QString const& statement,
                       Ambrel::QueryParameters const& parameters = {})
{
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    return reader->Next() ? reader->Value(0) : QVariant();
}

} // namespace Kelvor::TestSupport
