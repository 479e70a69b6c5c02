#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace Kelvor::Ambrel {

// Makes the catalogue reads and writes of a thread of low priority, and its other work that holds what
// other threads wait for, on a thread of its own, which has the priority of the thread that made the
// relay. A read or a write holds the shared connection while it runs, and a thread that waits for it
// takes its turn in order: made on a thread that the system runs only when a processor is idle, it would
// keep the connection, and every thread that waits for it, until that happens, however soon it is asked
// to give way. A decode holds a share of the decode budget alike.
class ReadRelay {
public:
    ReadRelay();
    ~ReadRelay();

    ReadRelay(ReadRelay const&) = delete;
    ReadRelay& operator=(ReadRelay const&) = delete;

    // Runs `read` on the relay's thread as a yielding read (see YieldingReads) and waits for it: a run
    // that gave way to another thread is dropped and made again, until one runs to its end. The
    // exception of a run that did not give way reaches the caller. One read runs at a time.
    void Run(std::function<void()> const& read);
    // Runs `work` on the relay's thread once, as it is, and waits for it: its reads do not give way, so
    // that work that writes is neither cut short nor made twice. Its exception reaches the caller.
    // Work of either kind asked for on the relay's own thread (a read inside relayed work) runs there.
    void RunOnce(std::function<void()> const& work);

private:
    void Hand(std::function<void()> const& task, bool yielding);
    static std::exception_ptr Perform(std::function<void()> const& task, bool yielding);
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> const* m_task = nullptr;
    bool m_yielding = true;
    std::exception_ptr m_failure;
    bool m_done = false;
    bool m_stop = false;
    // Lets one caller at a time hand a read over.
    std::mutex m_callers;
    std::thread m_thread;
};

} // namespace Kelvor::Ambrel
