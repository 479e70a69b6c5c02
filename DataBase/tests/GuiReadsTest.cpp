#include "DataBaseFixture.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Kelvor::Ambrel::Test {
namespace {

using namespace std::chrono_literals;

// One thing another thread is told, with a deadline for its wait.
class Signal {
public:
    void Set()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
        m_changed.notify_all();
    }
    bool WaitFor(std::chrono::seconds deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, deadline, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

class GuiReadsTest : public DataBaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        ASSERT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        m_connection = Open("gui.db", NoCreator, {{ioPath(":memory:"), "tmp"}}, Sharing::GuiReadsApart);
        RunSql(*m_connection, "CREATE TABLE item(n INTEGER)");
        RunSql(*m_connection, "INSERT INTO item(n) VALUES(1)");
    }

    // Runs `hold` on a thread of its own inside an open write transaction of the connection, until the
    // GUI thread's `read` is done or a deadline passes; true when the read ended while the write was open.
    bool ReadsWhileAnotherThreadWrites(std::function<void(ISQLTransaction&)> const& hold,
                                       std::function<void()> const& read)
    {
        Signal holding, readDone;
        bool readWhileHeld = false;
        std::thread writer([&] {
            auto transaction = m_connection->StartTransaction("held open");
            hold(*transaction);
            holding.Set();
            readWhileHeld = readDone.WaitFor(60s);
            transaction->Commit();
        });
        bool const started = holding.WaitFor(60s);
        if (started)
            read();
        readDone.Set();
        writer.join();
        return started && readWhileHeld;
    }

    SP<IDataBaseConnection> m_connection;
};

} // namespace

// The screens' reads and the change stamp do not wait for a write of another thread, however long it
// holds the connection: they read what was committed before it, and the stamp moves with its commit.
TEST_F(GuiReadsTest, TheGuiThreadReadsTheCommittedRowsWhileAnotherThreadHoldsAWrite)
{
    int seen = -1, seenThroughQt = -1;
    QString const stampBefore = m_connection->ChangeStamp();
    QString stampDuring;
    bool const apart = ReadsWhileAnotherThreadWrites([](ISQLTransaction& transaction) { Insert(transaction, 2); },
                                                     [&] {
                                                         seen = Count(*m_connection);
                                                         auto reader =
                                                             m_connection->Read("SELECT count(*) FROM item", false);
                                                         reader->Exec({});
                                                         seenThroughQt = reader->Next() ? reader->Value(0).toInt() : -1;
                                                         reader.reset();
                                                         stampDuring = m_connection->ChangeStamp();
                                                     });
    EXPECT_TRUE(apart);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(seenThroughQt, 1);
    EXPECT_EQ(stampDuring, stampBefore);
    EXPECT_EQ(Count(*m_connection), 2);
    QString const stampAfter = m_connection->ChangeStamp();
    EXPECT_NE(stampAfter, stampBefore);

    // The GUI thread's own commit moves it too.
    auto transaction = m_connection->StartTransaction("own");
    Insert(*transaction, 3);
    transaction->Commit();
    EXPECT_NE(m_connection->ChangeStamp(), stampAfter);
}

// What the GUI thread reads through the shared connection, as before: its own transaction's rows not
// yet committed, the scratch tables, a statement that is no query, and a query made while an earlier one
// is open, which sees what was committed since that one began.
TEST_F(GuiReadsTest, TheGuiThreadSeesItsOwnWritesTheScratchTablesAndWhatWasCommittedSinceAnOpenRead)
{
    {
        auto transaction = m_connection->StartTransaction("own");
        Insert(*transaction, 2);
        EXPECT_EQ(Count(*m_connection), 2);
        transaction->Write("CREATE TABLE tmp.scratch(n INTEGER)")->Exec({});
        transaction->Write("INSERT INTO tmp.scratch(n) VALUES(7)")->Exec({});
        transaction->Commit();
    }
    EXPECT_EQ(Scalar(*m_connection, "SELECT sum(n) FROM tmp.scratch").toInt(), 7);
    EXPECT_EQ(Scalar(*m_connection, "SELECT count(*) FROM item").toInt(), 2);
    RunSql(*m_connection, "PRAGMA user_version = 5");
    EXPECT_EQ(Scalar(*m_connection, "PRAGMA user_version").toInt(), 5);

    auto outer = m_connection->Read("SELECT n FROM item ORDER BY n", true);
    outer->Exec({});
    ASSERT_TRUE(outer->Next());
    std::thread writer([this] {
        auto transaction = m_connection->StartTransaction("between");
        Insert(*transaction, 3);
        transaction->Commit();
    });
    writer.join();
    EXPECT_EQ(Count(*m_connection), 3);
    outer.reset();
    EXPECT_EQ(Count(*m_connection), 3);
}

} // namespace Kelvor::Ambrel::Test
