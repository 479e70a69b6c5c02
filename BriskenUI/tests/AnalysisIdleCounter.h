#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "TestSupport/LowPriorityDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Kelvor::Brisken::Test {

// Counts the times the analysis ran out of work. The worker runs only on idle processors: a wait for it
// is bounded by the processor time it is given and by a stretch in which it does not run at all, not by
// the clock, so that it holds under full load and a hang still fails.
class AnalysisIdleCounter {
public:
    AnalysisIdleCounter(std::chrono::milliseconds budget, std::chrono::milliseconds stall)
        : m_budget(budget), m_stall(stall)
    {}

    ProcessDataManager::IdleHandler Handler()
    {
        return [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_count;
            m_changed.notify_all();
        };
    }

    bool WaitFor(int count)
    {
        TestSupport::LowPriorityDeadline deadline(m_budget, m_stall);
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!deadline.WaitUntil(m_changed, lock, [&] { return m_count >= count; }))
            ADD_FAILURE() << deadline.Why();
        return m_count >= count;
    }

private:
    std::chrono::milliseconds const m_budget;
    std::chrono::milliseconds const m_stall;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

} // namespace Kelvor::Brisken::Test
