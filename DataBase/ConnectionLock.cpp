#include "DataBase/ConnectionLock.h"

#include "DataBase/YieldingReads.h"

namespace Kelvor::Ambrel {

void ConnectionLock::lock()
{
    if (OwnedHere()) {
        m_mutex.lock();
        ++m_depth;
        return;
    }
    if (YieldingReads::Active()) {
        WaitWhileWanted();
        m_mutex.lock();
        Own();
        return;
    }
    if (m_mutex.try_lock()) {
        Own();
        return;
    }
    LockWanting();
}

bool ConnectionLock::try_lock()
{
    if (!m_mutex.try_lock())
        return false;
    if (OwnedHere())
        ++m_depth;
    else
        Own();
    return true;
}

void ConnectionLock::unlock()
{
    if (--m_depth == 0)
        m_owner.store(std::thread::id());
    m_mutex.unlock();
}

bool ConnectionLock::IsWanted() const
{
    return m_waiting.load() > 0;
}

bool ConnectionLock::OwnedHere() const
{
    return m_owner.load() == std::this_thread::get_id();
}

void ConnectionLock::Own()
{
    m_owner.store(std::this_thread::get_id());
    m_depth = 1;
}

void ConnectionLock::WaitWhileWanted()
{
    std::unique_lock<std::mutex> gate(m_gateMutex);
    m_gate.wait(gate, [this] { return m_waiting.load() == 0; });
}

// The count is raised before the wait, so that a yielding holder sees it and lets go.
void ConnectionLock::LockWanting()
{
    m_waiting.fetch_add(1);
    m_mutex.lock();
    Own();
    if (m_waiting.fetch_sub(1) != 1)
        return;
    std::lock_guard<std::mutex> gate(m_gateMutex);
    m_gate.notify_all();
}

} // namespace Kelvor::Ambrel
