/*
 * Checks how nested transactions on one connection behave, by running them against a real database
 * and counting the rows left afterwards. Wrappers started on the same thread share one engine
 * transaction: their writes last only if each wrapper commits, and one rollback or plain
 * destruction discards the work of all. The other tests cover commits and starts that the engine
 * refuses, threads competing for the connection, and the log lines written when a transaction
 * starts and ends. Row counts are mostly read after the wrappers have ended, because the thread
 * that owns a transaction also sees its uncommitted rows.
 */
#include "DataBaseFixture.h"

#include "Velmora/Exception.h"

#include <functional>
#include <thread>

namespace Kelvor::Ambrel::Test {

namespace {

// The Drop steps destroy a wrapper without calling Commit or Rollback first, which has to count as
// a rollback unless it has already committed.
enum class Step { InnerCommit, InnerRollback, InnerDrop, OuterCommit, OuterRollback, OuterDrop, OuterWrite };

struct NestingCase {
    // Becomes the gtest name suffix, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    char const* name;
    std::vector<Step> steps;
    // Rows expected at the end. Two are inserted before the steps run and OuterWrite adds a third,
    // so the result is 2 or 3 when everything commits and 0 otherwise, never a partial count.
    int rows;
};

class NestedTransactionTest : public DataBaseTest, public ::testing::WithParamInterface<NestingCase> {};

} // namespace

TEST_P(NestedTransactionTest, OutermostEndDecides)
{
    auto connection = OpenWithTable();
    auto outer = connection->StartTransaction("outer");
    Insert(*outer, 1);
    auto inner = connection->StartTransaction("inner");
    Insert(*inner, 2);
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::InnerCommit:
            inner->Commit();
            break;
        case Step::InnerRollback:
            inner->Rollback();
            break;
        case Step::InnerDrop:
            inner.reset();
            break;
        case Step::OuterCommit:
            outer->Commit();
            break;
        case Step::OuterRollback:
            outer->Rollback();
            break;
        case Step::OuterDrop:
            outer.reset();
            break;
        case Step::OuterWrite:
            Insert(*outer, 3);
            break;
        }
    }
    // Whatever the steps left alive ends here, before the count; otherwise rows of a still open
    // transaction would be counted as if they were kept. Resetting a wrapper that was already
    // dropped does nothing.
    inner.reset();
    outer.reset();
    EXPECT_EQ(Count(*connection), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedTransactionTest,
    ::testing::Values(
        NestingCase{"InnerThenOuterCommit", {Step::InnerCommit, Step::OuterCommit}, 2},
        NestingCase{"OuterThenInnerCommit", {Step::OuterCommit, Step::InnerCommit}, 2},
        NestingCase{"InnerRollbackOuterCommit", {Step::InnerRollback, Step::OuterCommit}, 0},
        NestingCase{"OuterCommitInnerRollback", {Step::OuterCommit, Step::InnerRollback}, 0},
        NestingCase{"InnerDroppedOuterCommit", {Step::InnerDrop, Step::OuterCommit}, 0},
        NestingCase{"InnerCommitOuterRollback", {Step::InnerCommit, Step::OuterRollback}, 0},
        NestingCase{"InnerCommitOuterDropped", {Step::InnerCommit, Step::OuterDrop}, 0},
        NestingCase{"InnerCommitOuterWritesThenDropped", {Step::InnerCommit, Step::OuterWrite, Step::OuterDrop}, 0},
        NestingCase{"InnerCommitOuterWritesThenCommits", {Step::InnerCommit, Step::OuterWrite, Step::OuterCommit}, 3}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(DataBaseTest, WriteAfterLastCommitIsRolledBack)
{
    auto connection = OpenWithTable();
    auto outer = connection->StartTransaction("outer");
    auto inner = connection->StartTransaction("inner");
    inner->Commit();
    // The inner commit does not cover this later write: the outer wrapper goes without a commit,
    // so the row must vanish.
    Insert(*outer, 1);
    outer.reset();
    EXPECT_EQ(Count(*connection), 0);
}

TEST_F(DataBaseTest, InnerWorkIsVisibleOnTheSameThreadBeforeCommit)
{
    auto connection = OpenWithTable();
    auto transaction = connection->StartTransaction("t");
    Insert(*transaction, 1);
    EXPECT_EQ(Count(*connection), 1);
    transaction->Commit();
    EXPECT_EQ(Count(*connection), 1);
}

TEST_F(DataBaseTest, FailedCommitThrowsWithDriverTextAndKeepsNothing)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE parent(id INTEGER PRIMARY KEY)");
    // The deferred foreign key is checked at commit and not at the insert, which makes the commit
    // itself the failing step.
    RunSql(*connection, "CREATE TABLE child(id INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)");
    auto outer = connection->StartTransaction("outer");
    auto inner = connection->StartTransaction("inner");
    // No parent row 7 exists, yet the insert and the inner commit pass; the violation surfaces
    // only when the outer commit reaches the engine.
    inner->Write("INSERT INTO child(id) VALUES(7)")->Exec({});
    inner->Commit();
    try {
        outer->Commit();
        FAIL() << "the failing commit did not throw";
    } catch (Exception const& e) {
        EXPECT_NE(GetDescription(e).find("FOREIGN KEY constraint failed"), std::string::npos) << GetDescription(e);
    }
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM child").toInt(), 0);
    // SQLite leaves a transaction open when a deferred constraint fails its commit. This start and
    // commit succeed only if the connection has rolled the failed one back.
    auto next = connection->StartTransaction("next");
    next->Write("INSERT INTO parent(id) VALUES(1)")->Exec({});
    next->Commit();
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM parent").toInt(), 1);
}

TEST_F(DataBaseTest, FailedBeginThrows)
{
    auto connection = OpenWithTable();
    // A raw BEGIN opens an engine transaction that the connection did not start itself. SQLite
    // refuses a BEGIN inside another, so the next start has to throw.
    RunSql(*connection, "BEGIN");
    EXPECT_THROW(connection->StartTransaction("second begin"), Exception);
    RunSql(*connection, "ROLLBACK");
    // The refused start must leave nothing counted as open, or this one would join a transaction
    // that does not exist and its commit would not reach the engine.
    auto transaction = connection->StartTransaction("after");
    Insert(*transaction, 1);
    transaction->Commit();
    EXPECT_EQ(Count(*connection), 1);
}

TEST_F(DataBaseTest, FinishedWrapperIgnoresCommitAndRefusesWrite)
{
    auto connection = OpenWithTable();
    auto outer = connection->StartTransaction("outer");
    auto inner = connection->StartTransaction("inner");
    inner->Rollback();
    // A commit after the rollback neither throws nor revives the wrapper: the final count is 0
    // although the outer wrapper writes and commits afterwards.
    inner->Commit();
    EXPECT_THROW(inner->Write("INSERT INTO item(n) VALUES(1)"), Exception);
    Insert(*outer, 1);
    outer->Commit();
    EXPECT_EQ(Count(*connection), 0);
}

TEST_F(DataBaseTest, TransactionOnAnotherThreadWaitsForTheOpenOne)
{
    auto connection = OpenWithTable();
    auto transaction = connection->StartTransaction("first");
    Insert(*transaction, 1);
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::thread other([&] {
        started = true;
        auto second = connection->StartTransaction("second");
        // A new engine transaction: it sees the first one's committed row and adds its own.
        done = Count(*connection) == 1;
        Insert(*second, 2);
        second->Commit();
    });
    // Waiting for the thread to run keeps its startup time out of the pause below.
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Had the second start not waited, the count on the shared connection would already have seen
    // the uncommitted row and set the flag. A slow machine cannot make this check fail wrongly.
    EXPECT_FALSE(done.load());
    transaction->Commit();
    // The wrapper is destroyed before the join, so nothing it might hold until then can block the
    // other thread.
    transaction.reset();
    other.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(Count(*connection), 2);
}

TEST_F(DataBaseTest, WorkerThreadsShareOneConnection)
{
    auto connection = OpenWithTable();
    constexpr int THREADS = 6;
    constexpr int PER_THREAD = 40;
    std::vector<std::thread> workers;
    std::atomic<int> failures{0};
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            // An exception leaving a thread function would end the whole process, so it is turned
            // into a test failure here.
            try {
                for (int i = 0; i < PER_THREAD; ++i) {
                    auto outer = connection->StartTransaction("worker");
                    auto inner = connection->StartTransaction("worker inner");
                    // Values stay distinct because the per-thread index is below 1000: thread 2 at
                    // index 5 writes 2005. Each lookup must therefore find exactly one row, and
                    // the total must be 6 * 40 = 240.
                    Insert(*inner, t * 1000 + i);
                    inner->Commit();
                    outer->Commit();
                    auto reader = connection->Read("SELECT count(*) FROM item WHERE n = :n", true);
                    reader->Exec({{":n", t * 1000 + i}});
                    if (!reader->Next() || reader->Value(0).toInt() != 1)
                        ++failures;
                }
            } catch (std::exception const& e) {
                ADD_FAILURE() << DescriptionOrDefault(e);
                ++failures;
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Count(*connection), THREADS * PER_THREAD);
}

} // namespace Kelvor::Ambrel::Test

#include "TestSupport/VerboseLogCapture.h"

namespace Kelvor::Ambrel::Test {

TEST_F(DataBaseTest, TransactionLogLines)
{
    auto connection = OpenWithTable();
    TestSupport::VerboseLogCapture log(30);
    {
        // An empty name is expected to show up as the word Transaction in the log. Leaving the
        // block without a commit produces the rollback line.
        auto unnamed = connection->StartTransaction("");
        Insert(*unnamed, 1);
    }
    EXPECT_TRUE(log.Has("Transaction started"));
    EXPECT_TRUE(log.Has("Transaction was rolled back for "));
    auto outer = connection->StartTransaction("outer");
    auto inner = connection->StartTransaction("inner");
    EXPECT_TRUE(log.Has("inner wrapper started"));
    inner->Commit();
    EXPECT_TRUE(log.Has("inner wrapper done for "));
    // Checked between the two commits: the inner one ends only its wrapper, so the outer done line
    // must not appear yet.
    EXPECT_FALSE(log.Has("outer done for "));
    outer->Commit();
    EXPECT_TRUE(log.Has("outer done for "));
}

TEST_F(DataBaseTest, FailedCommitIsNeverLoggedAsDone)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE parent(id INTEGER PRIMARY KEY)");
    RunSql(*connection, "CREATE TABLE child(id INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)");
    TestSupport::VerboseLogCapture log(30);
    auto transaction = connection->StartTransaction("doomed");
    transaction->Write("INSERT INTO child(id) VALUES(7)")->Exec({});
    EXPECT_THROW(transaction->Commit(), Exception);
    // The done line may be written only after the engine has accepted the commit; a refused one
    // has to be logged as a rollback.
    EXPECT_FALSE(log.Has("doomed done for"));
    EXPECT_TRUE(log.Has("doomed was rolled back for"));
}

} // namespace Kelvor::Ambrel::Test
