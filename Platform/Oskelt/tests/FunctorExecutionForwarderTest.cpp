/*
 * Checks that forwarded functors run later on the forwarder's thread and in order, are dropped
 * with the forwarder, and may throw without stopping later ones. The forwarders live on the test
 * thread, so their functors wait until ProcessUntil turns that thread's event loop.
 */
#include "Oskelt/FunctorExecutionForwarder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Kelvor::Util {
namespace {

// Runs the GUI thread's event loop until `done` holds or five seconds pass.
template <typename Condition>
bool ProcessUntil(Condition done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asks once more, so a condition met in the last pass before the deadline still counts.
    return done();
}

TEST(FunctorExecutionForwarderTest, FunctorFromWorkerRunsOnGuiThread)
{
    FunctorExecutionForwarder forwarder;
    std::atomic<QThread*> ranOn{nullptr};
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        forwarder.Forward([&] { ranOn = QThread::currentThread(); });
        returned = true;
    });
    // Joining before any event is processed makes the next check meaningful: had Forward run the
    // functor directly, ranOn would already be set.
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(ranOn.load(), nullptr) << "ran before the GUI thread's event loop turned";
    ASSERT_TRUE(ProcessUntil([&] { return ranOn.load() != nullptr; }));
    EXPECT_EQ(ranOn.load(), QCoreApplication::instance()->thread());
}

TEST(FunctorExecutionForwarderTest, FunctorsRunInOrder)
{
    FunctorExecutionForwarder forwarder;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i)
            forwarder.Forward([&order, i] { order.push_back(i); });
    });
    worker.join();
    // The worker only queues; the vector is changed and read on this thread alone, so it needs no
    // lock.
    ASSERT_TRUE(ProcessUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(FunctorExecutionForwarderTest, PendingFunctorsOfDestroyedForwarderAreDropped)
{
    auto forwarder = std::make_unique<FunctorExecutionForwarder>();
    std::atomic<int> runs{0};
    std::thread worker([&] {
        forwarder->Forward([&] { ++runs; });
        forwarder->Forward([&] { ++runs; });
    });
    worker.join();
    forwarder.reset();

    // That something does not run cannot be waited for. The marker is queued after the two dropped
    // functors, so once it has run, they would have run too.
    FunctorExecutionForwarder marker;
    std::atomic<bool> markerRan{false};
    marker.Forward([&] { markerRan = true; });
    ASSERT_TRUE(ProcessUntil([&] { return markerRan.load(); }));
    EXPECT_EQ(runs.load(), 0);
}

TEST(FunctorExecutionForwarderTest, FailingFunctorIsContained)
{
    FunctorExecutionForwarder forwarder;
    std::atomic<bool> laterRan{false};
    forwarder.Forward([] { throw std::runtime_error("worker result could not be applied"); });
    forwarder.Forward([&] { laterRan = true; });
    // The throwing functor was queued first, so this one running shows that the event loop carried
    // on.
    EXPECT_TRUE(ProcessUntil([&] { return laterRan.load(); }));
}

} // namespace
} // namespace Kelvor::Util
