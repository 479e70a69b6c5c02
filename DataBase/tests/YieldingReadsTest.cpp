#include "DataBaseFixture.h"

#include "DataBase/ReadRelay.h"
#include "DataBase/YieldingReads.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace Kelvor::Ambrel::Test {

namespace {

// A count that runs for a long while on the engine alone, with the connection lock held.
QString LongCount(int rows)
{
    return QString("WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r WHERE x < %1) "
                   "SELECT count(*) FROM r")
        .arg(rows);
}

struct BackgroundRead {
    bool completed = false;
    bool yielded = false;
};

class YieldingReadsTest : public DataBaseTest {
protected:
    // Runs `body` on a thread with yielding reads; `holding` is set by the body once it holds the
    // connection, and the foreground read starts then.
    template <class Body>
    int ReadWhileBackgroundHolds(IDataBaseConnection& connection, Body body, BackgroundRead& outcome)
    {
        std::promise<void> holding;
        std::thread background([&] {
            YieldingReads yielding;
            try {
                outcome.completed = body(holding);
            } catch (std::exception const&) {
                outcome.completed = false;
            }
            outcome.yielded = yielding.Yielded();
        });
        holding.get_future().wait();
        int const value = Scalar(connection, "SELECT 7").toInt();
        background.join();
        return value;
    }
};

} // namespace

TEST_F(YieldingReadsTest, ARunningBackgroundReadGivesWayToAWaitingRead)
{
    constexpr int ROWS = 1000000;
    auto connection = Open();
    BackgroundRead outcome;
    int const value = ReadWhileBackgroundHolds(
        *connection,
        [&](std::promise<void>& holding) {
            auto reader = connection->Read(LongCount(ROWS), true);
            holding.set_value();
            reader->Exec({});
            return reader->Next() && reader->Value(0).toInt() == ROWS;
        },
        outcome);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(outcome.completed) << "the waiting read got the connection only after the whole background read";
    EXPECT_TRUE(outcome.yielded);
}

TEST_F(YieldingReadsTest, AReaderThatGaveWayRunsItsStatementAgainToTheEnd)
{
    constexpr int ROWS = 1000000;
    auto connection = Open();
    BackgroundRead outcome;
    bool again = false;
    int const value = ReadWhileBackgroundHolds(
        *connection,
        [&](std::promise<void>& holding) {
            auto reader = connection->Read(LongCount(ROWS), true);
            holding.set_value();
            try {
                reader->Exec({});
            } catch (std::exception const&) {
                // Given way: the same reader runs again, now alone on the connection.
                again = reader->Exec({}).Next() && reader->Value(0).toInt() == ROWS;
                return false;
            }
            return reader->Next() && reader->Value(0).toInt() == ROWS;
        },
        outcome);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(outcome.yielded);
    EXPECT_TRUE(again);
    EXPECT_EQ(Scalar(*connection, "SELECT 8").toInt(), 8);
}

TEST_F(YieldingReadsTest, AnAbandonedBackgroundReadStopsWithNobodyWaiting)
{
    constexpr int ROWS = 100000000;
    auto connection = Open();
    std::atomic<bool> abandoned{false};
    std::promise<void> running;
    bool completed = true;
    bool yielded = false;
    std::thread background([&] {
        YieldingReads yielding(abandoned);
        try {
            auto reader = connection->Read(LongCount(ROWS), true);
            running.set_value();
            completed = reader->Exec({}).Next();
        } catch (std::exception const&) {
            completed = false;
        }
        yielded = yielding.Yielded();
    });
    running.get_future().wait();
    abandoned.store(true);
    background.join();
    EXPECT_FALSE(completed) << "the read ran on although its result was given up";
    EXPECT_TRUE(yielded);
    EXPECT_EQ(Scalar(*connection, "SELECT 7").toInt(), 7);
}

TEST_F(YieldingReadsTest, AReadInsideATransactionIsNeverInterrupted)
{
    constexpr int ROWS = 100000;
    auto connection = OpenWithTable();
    BackgroundRead outcome;
    ReadWhileBackgroundHolds(
        *connection,
        [&](std::promise<void>& holding) {
            auto transaction = connection->StartTransaction("write then read");
            Insert(*transaction, 1);
            holding.set_value();
            bool const whole = Scalar(*connection, LongCount(ROWS)).toInt() == ROWS;
            transaction->Commit();
            return whole;
        },
        outcome);
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.yielded);
    EXPECT_EQ(Count(*connection), 1);
}

TEST_F(YieldingReadsTest, AThreadWithoutTheGuardIsNotInterrupted)
{
    constexpr int ROWS = 100000;
    auto connection = Open();
    std::promise<void> holding;
    bool completed = false;
    std::thread foreground([&] {
        auto reader = connection->Read(LongCount(ROWS), true);
        holding.set_value();
        reader->Exec({});
        completed = reader->Next() && reader->Value(0).toInt() == ROWS;
    });
    holding.get_future().wait();
    EXPECT_EQ(Scalar(*connection, "SELECT 7").toInt(), 7);
    foreground.join();
    EXPECT_TRUE(completed);
}

// The relay's thread has the priority of the thread that made it, whatever the priority of the thread
// that hands a read over; and the read is a yielding one there.
TEST_F(YieldingReadsTest, AReadRelayedFromAnIdleThreadRunsAtTheRelaysPriorityAndGivesWay)
{
    auto connection = Open();
    int const ownPolicy = sched_getscheduler(0);
    ASSERT_NE(ownPolicy, SCHED_IDLE);
    ReadRelay relay;
    int callerPolicy = -1;
    int readPolicy = -1;
    bool yielding = false;
    int value = 0;
    std::thread idle([&] {
        sched_param param{};
        if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0)
            return;
        callerPolicy = sched_getscheduler(0);
        relay.Run([&] {
            readPolicy = sched_getscheduler(0);
            yielding = YieldingReads::Active();
            value = Scalar(*connection, "SELECT 7").toInt();
        });
    });
    idle.join();
    ASSERT_EQ(callerPolicy, SCHED_IDLE);
    EXPECT_EQ(readPolicy, ownPolicy);
    EXPECT_TRUE(yielding);
    EXPECT_EQ(value, 7);
}

// A relayed read that holds the connection when another thread asks for it lets go at once, and the
// relay makes it again, alone, to its end: the caller gets the whole result.
TEST_F(YieldingReadsTest, ARelayedReadThatGaveWayIsMadeAgainToItsEnd)
{
    constexpr int ROWS = 1000000;
    auto connection = Open();
    ReadRelay relay;
    std::promise<void> holding;
    int runs = 0;
    int result = 0;
    auto relayed = std::async(std::launch::async, [&] {
        relay.Run([&] {
            auto reader = connection->Read(LongCount(ROWS), true);
            if (++runs == 1)
                holding.set_value();
            reader->Exec({});
            result = reader->Next() ? reader->Value(0).toInt() : 0;
        });
    });
    holding.get_future().wait();
    EXPECT_EQ(Scalar(*connection, "SELECT 7").toInt(), 7);
    ASSERT_EQ(relayed.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    relayed.get();
    EXPECT_GE(runs, 2) << "the waiting read got the connection only after the whole relayed read";
    EXPECT_EQ(result, ROWS);
}

// Work handed over as a write runs at the relay's priority too, but once and whole: a read of it that
// holds the connection when another thread asks for it goes on to its end, so that no write is cut
// short or made twice.
TEST_F(YieldingReadsTest, WorkRelayedAsAWriteRunsOnceAtTheRelaysPriorityWithoutGivingWay)
{
    constexpr int ROWS = 1000000;
    auto connection = Open();
    ReadRelay relay;
    std::promise<void> holding;
    int callerPolicy = -1;
    int workPolicy = -1;
    bool yielding = true;
    int runs = 0;
    int result = 0;
    std::thread idle([&] {
        sched_param param{};
        if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0) {
            holding.set_value();
            return;
        }
        callerPolicy = sched_getscheduler(0);
        relay.RunOnce([&] {
            ++runs;
            workPolicy = sched_getscheduler(0);
            yielding = YieldingReads::Active();
            auto reader = connection->Read(LongCount(ROWS), true);
            holding.set_value();
            reader->Exec({});
            result = reader->Next() ? reader->Value(0).toInt() : 0;
        });
    });
    holding.get_future().wait();
    EXPECT_EQ(Scalar(*connection, "SELECT 7").toInt(), 7);
    idle.join();
    ASSERT_EQ(callerPolicy, SCHED_IDLE);
    EXPECT_EQ(workPolicy, sched_getscheduler(0));
    EXPECT_FALSE(yielding);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(result, ROWS);
}

// A read that relayed work asks the same relay for runs in place, on the relay's thread, as a yielding
// read; its failure reaches the work.
TEST_F(YieldingReadsTest, AReadAskedForInsideRelayedWorkRunsInPlace)
{
    auto connection = Open();
    ReadRelay relay;
    std::thread::id workThread;
    std::thread::id readThread;
    bool readYielding = false;
    bool failed = false;
    int value = 0;
    auto relayed = std::async(std::launch::async, [&] {
        relay.RunOnce([&] {
            workThread = std::this_thread::get_id();
            relay.Run([&] {
                readThread = std::this_thread::get_id();
                readYielding = YieldingReads::Active();
                value = Scalar(*connection, "SELECT 9").toInt();
            });
            try {
                relay.Run([&] { Scalar(*connection, "SELECT x FROM no_such_table"); });
            } catch (std::exception const&) {
                failed = true;
            }
        });
    });
    ASSERT_EQ(relayed.wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "the nested read waits for itself";
    relayed.get();
    EXPECT_EQ(readThread, workThread);
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_TRUE(readYielding);
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(failed);
}

// A read that fails without having given way fails for its caller, and the relay serves the next one.
TEST_F(YieldingReadsTest, TheFailureOfARelayedReadReachesItsCaller)
{
    auto connection = Open();
    ReadRelay relay;
    EXPECT_THROW(relay.Run([&] { Scalar(*connection, "SELECT x FROM no_such_table"); }), std::exception);
    int value = 0;
    relay.Run([&] { value = Scalar(*connection, "SELECT 8").toInt(); });
    EXPECT_EQ(value, 8);
}

} // namespace Kelvor::Ambrel::Test
