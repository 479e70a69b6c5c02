/*
 * Hands out a recursive lock by numbered turns. A thread with YieldingReads takes a turn only once
 * nobody is counted as waiting, and the GUI thread, unless it yields, needs no turn. All waiters
 * share one condition variable and test their own condition again at each wake, hence notify_all
 * throughout.
 */
#include "DataBase/ConnectionLock.h"

#include "DataBase/YieldingReads.h"

#include <QCoreApplication>
#include <QThread>

namespace Kelvor::Ambrel {

void ConnectionLock::lock()
{
    if (OwnedHere()) {
        ++m_depth;
        return;
    }
    bool const yielding = YieldingReads::Active();
    bool const first = !yielding && OnGuiThread();
    std::unique_lock<std::mutex> state(m_state);
    // The count is raised before the wait, so that a yielding holder sees it and lets go.
    if (yielding)
        m_turn.wait(state, [this] { return m_waiting.load() == 0; });
    else
        m_waiting.fetch_add(1);
    if (first) {
        ++m_firstWaiting;
        m_turn.wait(state, [this] { return !m_held; });
        --m_firstWaiting;
        Own(state, false);
    } else {
        unsigned long long const turn = m_nextTurn++;
        m_turn.wait(state, [this, turn] { return !m_held && m_turnNow == turn && m_firstWaiting == 0; });
        Own(state, true);
    }
    // fetch_sub returns the count before the subtraction, so 1 means this was the last counted
    // waiter.
    if (yielding || m_waiting.fetch_sub(1) != 1)
        return;
    // The yielding threads that waited for nobody to be waiting may ask now.
    state.unlock();
    m_turn.notify_all();
}

bool ConnectionLock::try_lock()
{
    if (OwnedHere()) {
        ++m_depth;
        return true;
    }
    std::unique_lock<std::mutex> state(m_state);
    // With m_turnNow at 3 and m_nextTurn at 4, turn 3 is still held or awaited, so taking the lock
    // would jump the queue.
    if (m_held || m_turnNow != m_nextTurn || m_firstWaiting > 0)
        return false;
    ++m_nextTurn;
    Own(state, true);
    return true;
}

void ConnectionLock::unlock()
{
    if (--m_depth > 0)
        return;
    {
        std::lock_guard<std::mutex> state(m_state);
        m_owner.store(std::thread::id());
        m_held = false;
        // After a hold without a turn the number must stay: moving from 3 to 4 would strand the
        // thread waiting for turn 3.
        if (m_turnTaken)
            ++m_turnNow;
    }
    m_turn.notify_all();
}

bool ConnectionLock::IsWanted() const
{
    return m_waiting.load() > 0;
}

bool ConnectionLock::OwnedHere() const
{
    return m_owner.load() == std::this_thread::get_id();
}

bool ConnectionLock::OnGuiThread()
{
    auto const* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void ConnectionLock::Own(std::unique_lock<std::mutex> const&, bool turnTaken)
{
    m_held = true;
    m_turnTaken = turnTaken;
    m_owner.store(std::this_thread::get_id());
    m_depth = 1;
}

} // namespace Kelvor::Ambrel
