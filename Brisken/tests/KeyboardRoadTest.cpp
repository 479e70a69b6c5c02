/*
 * Runs the driven program once in a real window with the "keyboard" walk and then judges what it
 * reported. Nothing is pressed from here: the test reads back keyed answers such as VIEWER_ROW or
 * BACK_FOCUS and compares them with fixed texts or with each other. The asserts stop the test
 * where later answers would mean nothing, while the expects let one run show several failures,
 * each with the program's output.
 */
#include "DriverRun.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;
using Brisken::Testing::RunInRealWindow;
using Brisken::Testing::WindowRun;

TEST(KeyboardRoadTest, TheViewerOpensByReturnPagesWithRightAndEscapeLeadsBackInTheRealWindow)
{
    WindowRun const window = RunInRealWindow("keyboard");
    ASSERT_TRUE(window.started) << "Xvfb is a test dependency (scripts/deps)";
    DriverRun const& run = window.run;

    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.Last("IMPORTED"), "yes") << run.output;
    // Qt's complaints of a screen's panels set on a stack they left, and of translators removed after
    // the application went.
    EXPECT_EQ(run.output.find("not contained in stack"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("removeTranslator"), std::string::npos) << run.output;
    EXPECT_EQ(run.First("VIEWER_BY_RETURN"), "yes") << run.output;
    EXPECT_EQ(run.First("VIEWER_ROW"), "1") << "Right, Right: the second tile. " << run.output;
    EXPECT_TRUE(run.First("VIEWER_FOCUS").contains("WorkspaceView")) << "no click needed: " << run.output;
    EXPECT_EQ(run.First("PAGED"), "yes") << run.output;
    // The answer is a list joined by "; ", and splitting it makes the match a whole entry:
    // "Ctrl+Shift+S" alone would not pass for "Ctrl+S".
    EXPECT_TRUE(run.First("VIEWER_SAVE_KEYS").split("; ").contains("Ctrl+S")) << run.output;
    EXPECT_EQ(run.First("SAVED_BY_KEY"), "yes") << "the Save key writes the flipped photo: " << run.output;
    EXPECT_EQ(run.First("BACK"), "yes") << run.output;
    EXPECT_EQ(run.First("BACK_FOCUS"), "QListView") << "the grid has the keyboard again: " << run.output;
    EXPECT_EQ(run.First("UNDONE_BY_KEY"), "yes") << "the Undo key takes back the save: " << run.output;
    // A click on a tile itself, then Right, Down and Return.
    EXPECT_EQ(run.First("CLICK_FOCUS"), "QListView") << "the click gives the grid the keyboard: " << run.output;
    // Two empty answers would count as equal in the comparisons below, so an empty expectation
    // ends the test here.
    ASSERT_FALSE(run.First("CLICK_KEYS_EXPECTED").isEmpty()) << run.output;
    // The tile the keys should reach must differ from the clicked one, or keys that moved nothing
    // would pass the next two checks.
    EXPECT_NE(run.First("CLICK_KEYS_EXPECTED"), run.First("CLICKED")) << run.output;
    EXPECT_EQ(run.First("FOCUS_RING"), run.First("CLICK_KEYS_EXPECTED"))
        << "the ring went with the keys: " << run.output;
    EXPECT_EQ(run.First("CLICK_KEYS_SHOWN"), run.First("CLICK_KEYS_EXPECTED")) << run.output;
    // Two photos before, one deleted from the archive and one from the viewer, leave 0 in
    // ARCHIVE_AFTER.
    EXPECT_EQ(run.First("ARCHIVE_BEFORE"), "2") << run.output;
    EXPECT_EQ(run.First("ARCHIVE_DELETE"), "yes") << "the first press deletes: " << run.output;
    EXPECT_EQ(run.First("VIEWER_DELETE"), "yes") << "the viewer's first press deletes: " << run.output;
    EXPECT_EQ(run.First("ARCHIVE_AFTER"), "0") << run.output;
}

} // namespace
