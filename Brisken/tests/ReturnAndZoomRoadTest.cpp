#include "DriverRun.h"
#include "VirtualDisplay.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;
using Brisken::Testing::RunInRealWindow;
using Brisken::Testing::WindowRun;

// The real window: File > Add files, every photo selected with Ctrl+A and taken with Return, as Open
// takes them; then a 75 x 100 photo in the viewer, which the fit blows up, zoomed in with + twice:
// each + enlarges it, and the label says the zoom it is drawn at.
TEST(ReturnAndZoomRoadTest, ReturnInAddFilesImportsAndPlusEnlargesASmallPhoto)
{
    WindowRun const window = RunInRealWindow("return-and-zoom");
    ASSERT_TRUE(window.started) << "Xvfb is a test dependency (scripts/deps)";
    DriverRun const& run = window.run;

    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.First("FILE_SELECTED"), "3") << "Ctrl+A selects every photo: " << run.output;
    EXPECT_EQ(run.First("FILE_DIALOG"), "closed") << run.output;
    ASSERT_EQ(run.First("ADDED_BY_RETURN"), "3") << run.output;
    int shown = run.First("ZOOM_FIT").toInt();
    ASSERT_GT(shown, 100) << "the fit blows the small photo up: " << run.output;
    auto const range = run.said.equal_range("ZOOM_IN");
    ASSERT_EQ(std::distance(range.first, range.second), 2) << run.output;
    for (auto it = range.first; it != range.second; ++it) {
        QStringList const step = it->second.split(' '); // step, label, zoom drawn
        ASSERT_EQ(step.size(), 3) << run.output;
        EXPECT_EQ(step[1], step[2] + "%") << "the label says the zoom drawn: " << run.output;
        EXPECT_GT(step[2].toInt(), shown) << "+ enlarges: " << run.output;
        shown = step[2].toInt();
    }
}

} // namespace
