/*
 * Gives each test a temporary folder and opens SQLite connections on files inside it, so tests
 * share no data. A test opens a connection, fills the item table through transactions and counts
 * its rows.
 */
#pragma once

#include "DataBase/SQLiteConnection.h"

#include "TestSupport/SqlStatements.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Kelvor::Ambrel::Test {

inline QString UniqueConnectionName()
{
    return TestSupport::UniqueConnectionName("DataBaseTest");
}

// Accepts a new file as it stands, with no tables, where SQLiteCreatorDefault would refuse it.
inline void NoCreator(IDataBaseConnection&)
{}

using TestSupport::RunSql;
using TestSupport::Scalar;

class DataBaseTest : public ::testing::Test {
protected:
    SP<IDataBaseConnection> Open(QString const& file = "test.db", DataBaseCreator const& creator = NoCreator,
                                 AttachList const& attach = {}, Sharing sharing = Sharing::Single)
    {
        // Each call takes a new connection name, so two connections of one test do not meet under
        // one name.
        return SQLiteConnection::Create(FromQString(m_dir.File(file)), UniqueConnectionName(), creator, attach,
                                        sharing);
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
