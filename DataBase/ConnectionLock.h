#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Kelvor::Ambrel {

// The recursive lock of a connection shared by all threads. Threads get it in the order they asked
// for it, so that a thread that takes it again and again (a long write in parts) lets a waiting one
// in between its parts; but the GUI thread gets it next whenever it waits, before every thread that
// asked before it, so that it waits for the holder alone.
// A thread with YieldingReads gives way: it does not ask for the lock while another thread waits for
// it, and IsWanted() lets the connection interrupt its statement when another thread starts to wait.
class ConnectionLock {
public:
    void lock();
    bool try_lock();
    void unlock();

    // True while a thread without YieldingReads waits for the lock.
    bool IsWanted() const;
    // True while the current thread holds the lock.
    bool OwnedHere() const;

private:
    static bool OnGuiThread();
    void Own(std::unique_lock<std::mutex> const& state, bool turnTaken);

    std::atomic<std::thread::id> m_owner{};
    // Touched by the owning thread only.
    int m_depth = 0;
    std::atomic<int> m_waiting{0};
    std::mutex m_state;
    std::condition_variable m_turn;
    // Under m_state: the turns handed out, and the turn that holds or may take the lock.
    unsigned long long m_nextTurn = 0;
    unsigned long long m_turnNow = 0;
    bool m_held = false;
    // Under m_state: whether the holder took a turn (the GUI thread takes none), and whether the GUI
    // thread waits.
    bool m_turnTaken = false;
    int m_firstWaiting = 0;
};

} // namespace Kelvor::Ambrel
