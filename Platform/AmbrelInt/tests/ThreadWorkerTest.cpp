#include "AmbrelInt/ThreadWorker.h"

#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Kelvor::Ambrel {
namespace {

using namespace std::chrono_literals;

// What the test sees of a worker; outlives it. While gated, every job waits in Work.
struct Probe {
    std::mutex mutex;
    std::condition_variable changed;
    bool gated = false;
    bool inWork = false;
    int policy = -1;
    std::vector<int> results;
    std::vector<int> errors;

    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        gated = false;
        changed.notify_all();
    }
    bool WaitForInWork()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 5s, [&] { return inWork; });
    }
    bool WaitForCount(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 5s, [&] { return results.size() + errors.size() >= count; });
    }
};

// A last-in-first-out worker over ints; a negative record throws.
class IntWorker final : public ThreadWorker<int, int> {
public:
    IntWorker(Probe& probe, Priority priority = Priority::Normal) : ThreadWorker<int, int>("Int worker"), m_probe(probe)
    {
        WaitForStart(priority);
    }
    ~IntWorker() override { WaitForStop(); }

private:
    void EnqueueImpl(std::unique_ptr<int>&& record) const override { m_queue.push_back(std::move(record)); }
    void DequeueImpl(std::unique_ptr<int>& record) const override
    {
        if (m_queue.empty())
            return;
        record = std::move(m_queue.back());
        m_queue.pop_back();
    }
    void ResetImpl() const override { m_queue.clear(); }
    bool IsReadyImpl() const override { return !m_queue.empty(); }

    int Work(int const& record) const override
    {
        std::unique_lock<std::mutex> lock(m_probe.mutex);
        m_probe.inWork = true;
        m_probe.changed.notify_all();
        m_probe.changed.wait(lock, [&] { return !m_probe.gated; });
        m_probe.policy = sched_getscheduler(0);
        if (record < 0)
            throw std::runtime_error("bad record");
        return record * 10;
    }

    void ProcessResult(int&& result) override
    {
        std::lock_guard<std::mutex> lock(m_probe.mutex);
        m_probe.results.push_back(result);
        m_probe.changed.notify_all();
    }

    void ProcessError(std::unique_ptr<int>&& record, boost::exception_ptr error) override
    {
        std::lock_guard<std::mutex> lock(m_probe.mutex);
        if (error)
            m_probe.errors.push_back(*record);
        m_probe.changed.notify_all();
    }

    Probe& m_probe;
    mutable std::vector<std::unique_ptr<int>> m_queue;
};

class ThreadWorkerTest : public ::testing::Test {
protected:
    Probe probe;
};

TEST_F(ThreadWorkerTest, RecordsQueuedWhileTheFirstRunsAreTakenLastFirst)
{
    probe.gated = true;
    IntWorker worker(probe);
    worker.Enqueue(std::make_unique<int>(1));
    ASSERT_TRUE(probe.WaitForInWork());
    worker.Enqueue(std::make_unique<int>(2));
    worker.Enqueue(std::make_unique<int>(3));
    probe.Open();
    ASSERT_TRUE(probe.WaitForCount(3));
    std::lock_guard<std::mutex> lock(probe.mutex);
    EXPECT_EQ(probe.results, (std::vector<int>{10, 30, 20}));
}

TEST_F(ThreadWorkerTest, AThrowingJobIsLoggedHandedToProcessErrorAndTheNextOneRuns)
{
    TestSupport::LogCapture log(google::GLOG_WARNING);
    probe.gated = true;
    IntWorker worker(probe);
    worker.Enqueue(std::make_unique<int>(4));
    ASSERT_TRUE(probe.WaitForInWork());
    worker.Enqueue(std::make_unique<int>(5));
    worker.Enqueue(std::make_unique<int>(-1));
    probe.Open();
    ASSERT_TRUE(probe.WaitForCount(3));
    std::lock_guard<std::mutex> lock(probe.mutex);
    EXPECT_EQ(probe.errors, std::vector<int>{-1});
    EXPECT_EQ(probe.results, (std::vector<int>{40, 50}));
    EXPECT_TRUE(log.Contains("bad record"));
}

TEST_F(ThreadWorkerTest, ResetDuringAJobDropsTheQueueAndKeepsTheJob)
{
    probe.gated = true;
    IntWorker worker(probe);
    worker.Enqueue(std::make_unique<int>(1));
    ASSERT_TRUE(probe.WaitForInWork());
    worker.Enqueue(std::make_unique<int>(2));
    worker.Reset();
    EXPECT_FALSE(worker.IsReady());
    probe.Open();
    ASSERT_TRUE(probe.WaitForCount(1));
    worker.Enqueue(std::make_unique<int>(3));
    ASSERT_TRUE(probe.WaitForCount(2));
    std::lock_guard<std::mutex> lock(probe.mutex);
    EXPECT_EQ(probe.results, (std::vector<int>{10, 30}));
}

TEST_F(ThreadWorkerTest, DestroyingDuringAJobWaitsForItsResult)
{
    probe.gated = true;
    auto worker = std::make_unique<IntWorker>(probe);
    worker->Enqueue(std::make_unique<int>(7));
    ASSERT_TRUE(probe.WaitForInWork());
    std::thread opener([&] { probe.Open(); });
    worker.reset();
    opener.join();
    ASSERT_FALSE(probe.results.empty());
    EXPECT_EQ(probe.results.front(), 70);
}

TEST_F(ThreadWorkerTest, LowPriorityRunsTheThreadInTheIdleClass)
{
    IntWorker worker(probe, IntWorker::Priority::Low);
    worker.Enqueue(std::make_unique<int>(1));
    ASSERT_TRUE(probe.WaitForCount(1));
    std::lock_guard<std::mutex> lock(probe.mutex);
    EXPECT_EQ(probe.policy, SCHED_IDLE);
}

} // namespace
} // namespace Kelvor::Ambrel
