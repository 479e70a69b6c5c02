/*
 * Runs tasks from other threads on one thread of its own, while each caller blocks until its task
 * has ended. Hand fills a single task slot, Serve empties it through Perform, and an exception
 * travels back to be rethrown in the caller.
 */
#include "DataBase/ReadRelay.h"

#include "DataBase/YieldingReads.h"

#include <optional>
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
    Hand(read, true);
}

void ReadRelay::RunOnce(std::function<void()> const& work)
{
    Hand(work, false);
}

void ReadRelay::Hand(std::function<void()> const& task, bool yielding)
{
    // A task that calls the relay again runs in place: waiting here would block the only thread
    // that can set m_done.
    if (std::this_thread::get_id() == m_thread.get_id()) {
        if (auto failure = Perform(task, yielding))
            std::rethrow_exception(failure);
        return;
    }
    // Held until the result is fetched, so a second caller cannot overwrite the slot. The blocked
    // caller also keeps the task alive behind the pointer.
    std::lock_guard<std::mutex> caller(m_callers);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_task = &task;
    m_yielding = yielding;
    m_done = false;
    m_failure = nullptr;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_done; });
    m_task = nullptr;
    if (auto failure = std::exchange(m_failure, nullptr))
        std::rethrow_exception(failure);
}

// A yielding run that gave way is made again; its failure then counts no longer.
std::exception_ptr ReadRelay::Perform(std::function<void()> const& task, bool yielding)
{
    for (;;) {
        // Each attempt gets a fresh guard, so a yielding task must bear being run repeatedly;
        // without a guard it runs once.
        std::optional<YieldingReads> guard;
        if (yielding)
            guard.emplace();
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard || !guard->Yielded())
            return failure;
    }
}

void ReadRelay::Serve()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Testing m_done keeps a finished task from running again before its caller clears m_task.
        m_changed.wait(lock, [this] { return m_stop || (m_task && !m_done); });
        if (m_stop)
            return;
        auto const& task = *m_task;
        bool const yielding = m_yielding;
        lock.unlock();
        std::exception_ptr const failure = Perform(task, yielding);
        lock.lock();
        m_failure = failure;
        m_done = true;
        m_changed.notify_all();
    }
}

} // namespace Kelvor::Ambrel
