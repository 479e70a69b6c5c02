#include "Oskelt/QueuedCall.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Kelvor::Util {
namespace {

using namespace std::chrono_literals;

// The event loop of a thread of the test's own: posted events are delivered, and a sender's wake-up
// can be held until the receiver has delivered everything posted so far, which is the order in which
// the receiver runs a queued call before the sender's invokeMethod has returned.
class HoldingDispatcher : public QAbstractEventDispatcher {
public:
    // The next wake-up waits, on the sender's thread, until the receiver has delivered its events.
    void HoldNextWakeUp() { m_hold = true; }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override
    {
        QCoreApplication::sendPostedEvents();
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_delivered;
        m_changed.notify_all();
        if (flags & QEventLoop::WaitForMoreEvents)
            m_changed.wait_for(lock, 20ms, [&] { return m_woken || m_interrupted; });
        m_woken = false;
        m_interrupted = false;
        return true;
    }
    bool hasPendingEvents() override { return false; }
    void registerSocketNotifier(QSocketNotifier*) override {}
    void unregisterSocketNotifier(QSocketNotifier*) override {}
    void registerTimer(int, int, Qt::TimerType, QObject*) override {}
    bool unregisterTimer(int) override { return false; }
    bool unregisterTimers(QObject*) override { return false; }
    QList<TimerInfo> registeredTimers(QObject*) const override { return {}; }
    int remainingTime(int) override { return -1; }
    void wakeUp() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_woken = true;
        m_changed.notify_all();
        if (!m_hold.exchange(false))
            return;
        // Two rounds: the one under way may have started before the event was posted.
        auto const target = m_delivered + 2;
        m_changed.wait_for(lock, 5s, [&] { return m_delivered >= target; });
    }
    void interrupt() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_interrupted = true;
        m_changed.notify_all();
    }
    void flush() override {}

private:
    std::atomic<bool> m_hold{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    long m_delivered = 0;
    bool m_woken = false;
    bool m_interrupted = false;
};

// Records the thread that destroys it.
class DestroyedOn {
public:
    explicit DestroyedOn(std::atomic<QThread*>& thread) : m_thread(thread) {}
    DestroyedOn(DestroyedOn const&) = delete;
    DestroyedOn& operator=(DestroyedOn const&) = delete;
    ~DestroyedOn() { m_thread = QThread::currentThread(); }

private:
    std::atomic<QThread*>& m_thread;
};

TEST(QueuedCallTest, ACallAndWhatItHoldsAreLetGoOnTheThreadThatRanItWhenItRanBeforeTheSenderReturned)
{
    QThread receiver;
    auto* dispatcher = new HoldingDispatcher;
    receiver.setEventDispatcher(dispatcher);
    QObject context;
    context.moveToThread(&receiver);
    receiver.start();

    std::atomic<QThread*> ranOn{nullptr};
    std::atomic<QThread*> destroyedOn{nullptr};
    dispatcher->HoldNextWakeUp();
    QueueCall(&context,
              [&ranOn, held = std::make_shared<DestroyedOn>(destroyedOn)] { ranOn = QThread::currentThread(); });

    receiver.quit();
    ASSERT_TRUE(receiver.wait(5000));
    EXPECT_EQ(ranOn.load(), &receiver);
    EXPECT_EQ(destroyedOn.load(), &receiver);
}

} // namespace
} // namespace Kelvor::Util
