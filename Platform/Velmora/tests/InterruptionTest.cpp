#include "Velmora/Interruption.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Kelvor::Core::Test {
namespace {

TEST(InterruptionTest, OnlyAThreadWhoseGuardsFlagIsSetIsInterrupted)
{
    std::atomic<bool> stop{false};
    EXPECT_NO_THROW(CheckInterruption());
    {
        InterruptibleWork work(stop);
        EXPECT_NO_THROW(CheckInterruption());
        stop = true;
        // Another thread, with no guard of its own, goes on.
        std::thread([] { EXPECT_NO_THROW(CheckInterruption()); }).join();
        EXPECT_THROW(CheckInterruption(), WorkInterrupted);
        EXPECT_TRUE(work.Interrupted());
    }
    // Once the guard is gone the thread's work is no longer interruptible.
    EXPECT_NO_THROW(CheckInterruption());
}

// An inner guard over another flag leaves the outer one in force, and an interruption is told to both.
TEST(InterruptionTest, NestedGuardsKeepTheOuterFlagAndLearnOfTheInterruption)
{
    std::atomic<bool> outerStop{false};
    std::atomic<bool> innerStop{false};
    InterruptibleWork outer(outerStop);
    {
        InterruptibleWork inner(innerStop);
        outerStop = true;
        EXPECT_THROW(CheckInterruption(), WorkInterrupted);
        EXPECT_TRUE(inner.Interrupted());
    }
    EXPECT_TRUE(outer.Interrupted());
}

} // namespace
} // namespace Kelvor::Core::Test
