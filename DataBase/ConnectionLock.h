#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Kelvor::Ambrel {

// The recursive lock of a connection shared by all threads. A thread with YieldingReads gives way:
// it does not take the lock while another thread waits for it, and IsWanted() lets the connection
// interrupt its statement when another thread starts to wait.
class ConnectionLock {
public:
    void lock();
    bool try_lock();
    void unlock();

    // True while a thread without YieldingReads waits for the lock.
    bool IsWanted() const;

private:
    bool OwnedHere() const;
    void Own();
    void WaitWhileWanted();
    void LockWanting();

    std::recursive_mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
    std::atomic<int> m_waiting{0};
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
};

} // namespace Kelvor::Ambrel
