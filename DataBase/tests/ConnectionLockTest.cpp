#include "DataBase/ConnectionLock.h"

#include "DataBase/YieldingReads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace Kelvor::Ambrel {
namespace {

void WaitUntil(std::atomic<bool> const& flag)
{
    while (!flag)
        std::this_thread::yield();
}

void WaitUntilWanted(ConnectionLock const& lock)
{
    while (!lock.IsWanted())
        std::this_thread::yield();
}

} // namespace

// A long write takes the lock again for each of its parts: a thread that waits meanwhile gets it
// before the next part, not when the write has ended.
TEST(ConnectionLockTest, AThreadTakingTheLockAgainAndAgainLetsAWaitingThreadInBetween)
{
    ConnectionLock lock;
    std::atomic<int> parts{0};
    std::atomic<int> partsBeforeTheWaiter{-1};
    std::atomic<bool> held{false};
    // Off the GUI thread, which would take the lock first again.
    std::thread writer([&] {
        lock.lock();
        held = true;
        WaitUntilWanted(lock);
        for (int part = 0; part < 20; ++part) {
            lock.unlock();
            lock.lock();
            ++parts;
        }
        lock.unlock();
    });
    WaitUntil(held);
    std::thread waiter([&] {
        lock.lock();
        partsBeforeTheWaiter = parts.load();
        lock.unlock();
    });
    writer.join();
    waiter.join();
    EXPECT_EQ(partsBeforeTheWaiter.load(), 0);
    EXPECT_FALSE(lock.IsWanted());
}

// The GUI thread waits for the holder alone: it gets the lock before the threads that asked for it
// before, which then get it in their order.
TEST(ConnectionLockTest, TheGuiThreadGetsTheLockBeforeTheThreadsThatAskedBeforeIt)
{
    ConnectionLock lock;
    std::mutex orderMutex;
    std::vector<char const*> order;
    auto const note = [&](char const* name) {
        std::lock_guard<std::mutex> guard(orderMutex);
        order.push_back(name);
    };
    auto const take = [&](char const* name) {
        lock.lock();
        note(name);
        lock.unlock();
    };
    std::atomic<bool> held{false};
    std::atomic<bool> guiAsks{false};
    std::thread holder([&] {
        lock.lock();
        held = true;
        WaitUntil(guiAsks);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        note("holder");
        lock.unlock();
    });
    WaitUntil(held);
    std::thread first([&] { take("first"); });
    WaitUntilWanted(lock);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::thread second([&] { take("second"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    guiAsks = true;
    take("gui");
    holder.join();
    first.join();
    second.join();
    EXPECT_EQ(order, (std::vector<char const*>{"holder", "gui", "first", "second"}));
}

// The holder's nested takes do not let the lock go, and no other thread takes it meanwhile.
TEST(ConnectionLockTest, NestedTakesKeepTheLockUntilTheLast)
{
    ConnectionLock lock;
    std::atomic<bool> in{false};
    lock.lock();
    lock.lock();
    EXPECT_TRUE(lock.try_lock());
    std::thread other([&lock] { EXPECT_FALSE(lock.try_lock()); });
    other.join();
    std::thread waiter([&] {
        lock.lock();
        in = true;
        lock.unlock();
    });
    WaitUntilWanted(lock);
    lock.unlock();
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(in.load()) << "a nested take let the lock go";
    lock.unlock();
    waiter.join();
    EXPECT_TRUE(in.load());
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

// A background reader does not ask for the lock while another thread waits for it: threads that ask
// after it, while that one still waits, get the lock before it.
TEST(ConnectionLockTest, AYieldingThreadAsksOnlyWhenNobodyElseWaits)
{
    ConnectionLock lock;
    std::mutex orderMutex;
    std::vector<char const*> order;
    auto const take = [&](char const* name) {
        lock.lock();
        {
            std::lock_guard<std::mutex> guard(orderMutex);
            order.push_back(name);
        }
        lock.unlock();
    };
    lock.lock();
    std::thread first([&] { take("first"); });
    WaitUntilWanted(lock);
    std::atomic<bool> asked{false};
    std::thread background([&] {
        YieldingReads reads;
        asked = true;
        take("background");
    });
    WaitUntil(asked);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::thread second([&] { take("second"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lock.unlock();
    first.join();
    second.join();
    background.join();
    EXPECT_EQ(order, (std::vector<char const*>{"first", "second", "background"}));
}

} // namespace Kelvor::Ambrel
