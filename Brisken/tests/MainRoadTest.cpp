/*
 * Runs the program twice over the same folders and checks that the second start finds what the
 * first one left. The first run takes the long road: import, days, places, tags, search, archive,
 * restore and viewer, each reported as keyed answers. The second run gets the photo count of the
 * first as an argument, and its row size and window place are compared with the first run's last
 * answers.
 */
#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;

class MainRoadTest : public ::testing::Test {
protected:
    // Each call passes the same three folders, so a later run in the same test starts from the
    // files of an earlier one. The photo folder is not among them and goes in as an argument where
    // a walk needs it.
    DriverRun Drive(QStringList const& arguments)
    {
        return DriverRun::Of(arguments, data.Path(), config.Path(), runtime.Path());
    }

    // GoogleTest builds a new fixture for each test, so these folders are shared by the runs of
    // one test but not between tests.
    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
    TestSupport::TempDir photos;
};

// Looks through every value reported under the key, which suits keys such as STATE that come up
// several times in a run. A key that was never reported gives an empty range and so false.
bool Contains(DriverRun const& run, QString const& key, QString const& value)
{
    auto const range = run.said.equal_range(key);
    return std::any_of(range.first, range.second, [&](auto const& line) { return line.second == value; });
}

TEST_F(MainRoadTest, PhotosAddedThroughTheMenuAreTiledByDayArchivedRestoredAndFoundAgainAtTheNextStart)
{
    DriverRun const first = Drive({"first", photos.Path()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.First("STATE"), "EmptyState") << first.output;
    EXPECT_EQ(first.First("CORE_EVENTS"), "yes") << "made once the window is up: " << first.output;
    EXPECT_EQ(first.Last("ADD_FILES_SHORTCUT"), "Ctrl+O");
    EXPECT_EQ(first.Last("BUTTON_SHORTCUT"), "F1");
    EXPECT_EQ(first.Last("MENU_SHORTCUT"), "Ctrl+C");
    ASSERT_EQ(first.Last("IMPORTED"), "yes") << first.output;
    // A missing or unreadable number becomes 0 here and fails the next check. The count is the
    // yardstick for the later photo counts and for the second run.
    int const imported = first.First("PHOTOS").toInt();
    EXPECT_EQ(imported, 4) << "the corrupt file is no photo: " << first.output;
    EXPECT_TRUE(first.First("ALERT").contains("broken.jpg")) << first.output;
    EXPECT_FALSE(first.First("ALERT").contains("morning.jpg")) << first.output;
    EXPECT_EQ(first.First("DAYS").toInt(), 3) << first.output;
    EXPECT_GE(first.First("THUMBNAILS").toInt(), 1) << first.output;
    EXPECT_TRUE(Contains(first, "STATE", "ViewAllPlaces")) << first.output;
    EXPECT_NE(first.First("PLACES"), "no") << first.output;
    QStringList const placeCounts = first.First("PLACE_COUNTS").split('/');
    // Both halves are indexed below, so an answer without the slash must stop the test. "3/3"
    // passes, "2/3" fails the equality, and "1/1" fails the minimum of two places.
    ASSERT_EQ(placeCounts.size(), 2) << first.output;
    EXPECT_GE(placeCounts[1].toInt(), 2) << "the photos lie in several places: " << first.output;
    EXPECT_EQ(placeCounts[0], placeCounts[1]) << "every place tile shows its count: " << first.output;
    EXPECT_EQ(first.First("PLACE_COUNTS_WRONG"), "none") << first.output;
    EXPECT_GE(first.First("PLACE_PHOTOS").toInt(), 1) << first.output;
    EXPECT_TRUE(Contains(first, "STATE", "ViewPlace")) << first.output;
    EXPECT_TRUE(Contains(first, "PLACE_MENU", "View Photo")) << first.output;
    // An unreported menu would pass this check as well; the line above, which requires "View
    // Photo", rules that out.
    EXPECT_FALSE(Contains(first, "PLACE_MENU", "Delete")) << "the Delete key does nothing there: " << first.output;
    EXPECT_EQ(first.First("TAG_PHOTOS"), "1") << first.output;
    EXPECT_TRUE(Contains(first, "STATE", "ViewTag")) << first.output;
    EXPECT_EQ(first.First("ALL_PHOTOS").toInt(), imported) << first.output;
    EXPECT_EQ(first.First("SEARCH_PAUSE"), "200") << first.output;
    EXPECT_EQ(first.First("SEARCH"), "summer") << first.output;
    EXPECT_EQ(first.Last("ARCHIVED"), "yes") << first.output;
    EXPECT_EQ(first.Last("IN_ARCHIVE"), "1") << first.output;
    EXPECT_EQ(first.Last("RESTORED"), "yes") << first.output;
    EXPECT_EQ(first.First("VIEWER"), "yes") << "a double click on a tile opens the viewer: " << first.output;
    EXPECT_EQ(first.Last("PHOTOS").toInt(), imported);

    DriverRun const second = Drive({"second", QString::number(imported)});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.Last("FOUND"), "yes") << second.output;
    EXPECT_EQ(second.Last("PHOTOS").toInt(), imported);
    // The row size must have changed during the first run, or the next check could be met by a
    // starting value that was never saved.
    EXPECT_NE(first.Last("TILES_PER_ROW"), first.First("TILES_PER_ROW")) << "the slider moved: " << first.output;
    EXPECT_EQ(second.Last("TILES_PER_ROW"), first.Last("TILES_PER_ROW"));
    ASSERT_EQ(first.Last("GEOMETRY"), "140,90 1280x800") << first.output;
    EXPECT_EQ(second.Last("GEOMETRY"), first.Last("GEOMETRY")) << second.output;
}

} // namespace
