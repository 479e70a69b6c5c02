/*
 * Checks that notices sent from a worker thread reach the progress bar on the GUI thread, and that
 * a stop request can be read back. Notify only queues a notice, so the tests run processEvents
 * before looking at what RecordingBar noted.
 */
#include "SorventUtil/ProgressController.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace Kelvor::Sorvent {
namespace {

class RecordingBar : public IProgressBar {
public:
    // OnStarted carries no number, so it is recorded as 1, the notice that causes it.
    void OnStarted() override { events.push_back({1, QThread::currentThread()}); }
    void OnFinished(int event) override { events.push_back({event, QThread::currentThread()}); }
    void SetValue(int) override {}
    SP<Core::IProgressController> GetProgressController() const override { return {}; }

    std::vector<std::pair<int, QThread*>> events;
};

struct NoticeCase {
    std::vector<int> sent;
    std::vector<int> delivered;
};

class ProgressControllerNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(ProgressControllerNoticeTest, NoticesFromAWorkerReachTheBarOnTheGuiThread)
{
    RecordingBar bar;
    auto controller = ProgressController::Create(&bar);

    std::thread worker([controller, sent = GetParam().sent] {
        for (int event : sent)
            controller->Notify(event);
    });
    // Joining first means that every notice is already queued when the events are processed.
    worker.join();
    QCoreApplication::processEvents();

    std::vector<int> delivered;
    for (auto const& [event, thread] : bar.events) {
        delivered.push_back(event);
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    }
    EXPECT_EQ(delivered, GetParam().delivered);
}

// In the last case 0 and 4 are dropped and only 1 reaches the bar.
INSTANTIATE_TEST_SUITE_P(Events, ProgressControllerNoticeTest,
                         ::testing::Values(NoticeCase{{1, 2}, {1, 2}}, NoticeCase{{1, 3}, {1, 3}},
                                           NoticeCase{{0, 4, 1}, {1}}));

TEST(ProgressControllerTest, NoticesOutliveTheControllerWithoutReachingTheBar)
{
    RecordingBar bar;
    {
        auto controller = ProgressController::Create(&bar);
        controller->Notify(1);
        // The notice is already queued at this point, so detaching has to silence it as well as
        // later ones.
        controller->DetachProgressBar();
    }
    QCoreApplication::processEvents();

    EXPECT_TRUE(bar.events.empty());
}

TEST(ProgressControllerTest, TheStopRequestIsWhatTheWorkPolls)
{
    // A controller works without a bar; the stop flag doesn't depend on one.
    auto controller = ProgressController::Create(nullptr);
    EXPECT_FALSE(controller->CheckForStop());

    controller->SetStop(true);

    EXPECT_TRUE(controller->CheckForStop());
    EXPECT_TRUE(controller->IsCancelled());
}

} // namespace
} // namespace Kelvor::Sorvent
