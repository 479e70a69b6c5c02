#include "DataBase/ReadRelay.h"

#include "DataBase/YieldingReads.h"

#include <utility>

namespace Kelvor::Ambrel {

ReadRelay::ReadRelay() : m_thread([this] { Serve(); })
{}

ReadRelay::~ReadRelay()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ReadRelay::Run(std::function<void()> const& read)
{
    std::lock_guard<std::mutex> caller(m_callers);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_task = &read;
    m_done = false;
    m_failure = nullptr;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_done; });
    m_task = nullptr;
    if (auto failure = std::exchange(m_failure, nullptr))
        std::rethrow_exception(failure);
}

void ReadRelay::Serve()
{
    YieldingReads yielding;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || (m_task && !m_done); });
        if (m_stop)
            return;
        auto const& read = *m_task;
        lock.unlock();
        std::exception_ptr failure;
        for (;;) {
            yielding.Clear();
            failure = nullptr;
            try {
                read();
            } catch (...) {
                failure = std::current_exception();
            }
            if (!yielding.Yielded())
                break;
        }
        lock.lock();
        m_failure = failure;
        m_done = true;
        m_changed.notify_all();
    }
}

} // namespace Kelvor::Ambrel
