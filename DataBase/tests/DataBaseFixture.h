#pragma once

#include "DataBase/SQLiteConnection.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Kelvor::Ambrel::Test {

inline QString UniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QString("DataBaseTest%1").arg(counter.fetch_add(1));
}

inline void NoCreator(IDataBaseConnection&) {}

// Runs one statement outside any transaction (DDL in tests).
inline void RunSql(IDataBaseConnection& connection, QString const& statement, QueryParameters const& parameters = {})
{
    connection.Read(statement, true)->Exec(parameters);
}

inline QVariant Scalar(IDataBaseConnection const& connection, QString const& statement,
                       QueryParameters const& parameters = {})
{
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    return reader->Next() ? reader->Value(0) : QVariant();
}

class DataBaseTest : public ::testing::Test {
protected:
    SP<IDataBaseConnection> Open(QString const& file = "test.db", DataBaseCreator const& creator = NoCreator,
                                 AttachList const& attach = {})
    {
        return SQLiteConnection::Create(FromQString(m_dir.File(file)), UniqueConnectionName(), creator, attach);
    }

    SP<IDataBaseConnection> OpenWithTable()
    {
        auto connection = Open();
        RunSql(*connection, "CREATE TABLE IF NOT EXISTS item(n INTEGER)");
        return connection;
    }

    static void Insert(ISQLTransaction& transaction, int n)
    {
        transaction.Write("INSERT INTO item(n) VALUES(:n)")->Exec({{":n", n}});
    }

    static int Count(IDataBaseConnection const& connection)
    {
        return Scalar(connection, "SELECT count(*) FROM item").toInt();
    }

    TestSupport::TempDir m_dir;
};

} // namespace Kelvor::Ambrel::Test
