#pragma once

#include "AmbrelInt/ThreadPriority.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/exception.hpp>
#include <boost/exception_ptr.hpp>
#include <glog/logging.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Kelvor::Ambrel {

// One background thread over a queue that the derived class keeps. The derived class calls
// WaitForStart as the last statement of its constructor and WaitForStop as the first of its
// destructor, so the thread never sees a partly built or partly destroyed object.
template <class Parameter, class Result>
class ThreadWorker {
public:
    enum class Priority { Normal = 0, Low = 1 };

    explicit ThreadWorker(std::string const& name) : m_name(name) { VLOG(30) << m_name << " created"; }

    virtual ~ThreadWorker() { VLOG(30) << m_name << " dead"; }

    ThreadWorker(ThreadWorker const&) = delete;
    ThreadWorker& operator=(ThreadWorker const&) = delete;

    // Callable from any thread.
    void Enqueue(std::unique_ptr<Parameter>&& record)
    {
        {
            std::lock_guard<std::mutex> queue(m_queueMutex);
            EnqueueImpl(std::move(record));
        }
        std::lock_guard<std::mutex> state(m_stateMutex);
        m_wake.notify_all();
    }

    // Drops every queued record; the record in work is not affected.
    void Reset()
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        ResetImpl();
    }

    bool IsReady() const
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        return IsReadyImpl();
    }

protected:
    void WaitForStart(Priority priority)
    {
        VLOG(30) << m_name << " wait for thread start";
        auto started = m_started.get_future();
        m_thread = std::thread([this] { ThreadFunction(); });
        started.wait();
        VLOG(30) << m_name << " thread started";
        if (priority == Priority::Low && !SetThreadLowPriority(m_thread.native_handle(), m_threadId.load()))
            LOG(WARNING) << m_name << " cannot set low priority";
    }

    void WaitForStop()
    {
        VLOG(30) << m_name << " wait for thread stop";
        m_running.exchange(false);
        {
            std::lock_guard<std::mutex> state(m_stateMutex);
            m_wake.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
        VLOG(30) << m_name << " thread stopped";
    }

    // The queue mutex, for derived classes that look at their queue outside the operations below.
    std::mutex& QueueMutex() const { return m_queueMutex; }
    std::string const& Name() const { return m_name; }

    // Called under the queue mutex; must not throw.
    virtual void EnqueueImpl(std::unique_ptr<Parameter>&& record) const = 0;
    virtual void DequeueImpl(std::unique_ptr<Parameter>& record) const = 0;
    virtual void ResetImpl() const = 0;
    virtual bool IsReadyImpl() const = 0;

    // Run on the worker thread with no lock of the template held.
    virtual Result Work(Parameter const& record) const = 0;
    virtual void ProcessResult(Result&& result) = 0;
    virtual void ProcessError(std::unique_ptr<Parameter>&&, boost::exception_ptr) {}

    // Works one record and hands on its result, or its failure (logged as a warning); for a derived
    // class's own threads over the same queue too.
    void RunOne(std::unique_ptr<Parameter>&& record)
    {
        boost::exception_ptr error;
        try {
            ProcessResult(Work(*record));
            return;
        } catch (boost::exception const& e) {
            LOG(WARNING) << boost::diagnostic_information(e);
            error = boost::current_exception();
        } catch (std::exception const& e) {
            LOG(WARNING) << e.what();
            error = boost::current_exception();
        } catch (...) {
            LOG(WARNING) << "Unknown error";
            error = boost::current_exception();
        }
        ProcessError(std::move(record), error);
    }

private:
    void ThreadFunction()
    {
        m_threadId = CurrentThreadId();
        m_started.set_value();
        while (m_running) {
            if (!WaitUntilReady())
                return;
            std::unique_ptr<Parameter> record;
            {
                std::lock_guard<std::mutex> queue(m_queueMutex);
                DequeueImpl(record);
            }
            if (record)
                RunOne(std::move(record));
        }
    }

    // False when the stop began.
    bool WaitUntilReady()
    {
        std::unique_lock<std::mutex> state(m_stateMutex);
        while (m_running) {
            {
                std::lock_guard<std::mutex> queue(m_queueMutex);
                if (IsReadyImpl())
                    break;
            }
            m_wake.wait(state);
        }
        return m_running;
    }

    std::string const m_name;
    std::atomic<bool> m_running{true};
    std::promise<void> m_started;
    std::mutex m_stateMutex;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::atomic<pid_t> m_threadId{0};
    std::thread m_thread;
};

} // namespace Kelvor::Ambrel
