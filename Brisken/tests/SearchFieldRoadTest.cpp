#include "DriverRun.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <set>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;
using Brisken::Testing::RunInRealWindow;
using Brisken::Testing::WindowRun;

// The search field in the real window through a date search: it shows the chosen days, read-only and
// in the quieter colour, from the calendar's Ok through the result page, Back and All photos, until
// the close button; and every kind of suggestion is taken with Down and Return.
TEST(SearchFieldRoadTest, TheFieldShowsTheChosenDaysUntilTheCloseButtonAndDownReturnTakesEveryKind)
{
    WindowRun const window = RunInRealWindow("search-field");
    ASSERT_TRUE(window.started) << "Xvfb is a test dependency (scripts/deps)";
    DriverRun const& run = window.run;

    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.Last("IMPORTED"), "yes") << run.output;
    ASSERT_EQ(run.First("CALENDAR_OK"), "yes") << run.output;
    QString const days = run.First("RANGE_TEXT") + "|read-only";
    ASSERT_FALSE(run.First("RANGE_TEXT").isEmpty()) << run.output;
    for (char const* step :
         {"FIELD_CALENDAR", "FIELD_RESULT", "FIELD_BACK", "FIELD_ALL_PHOTOS", "FIELD_TYPED", "FIELD_CLICKED_RESULT"})
        EXPECT_EQ(run.First(step), days) << step << "\n" << run.output;
    EXPECT_EQ(run.First("FIELD_CLEARED"), "|writable") << run.output;
    EXPECT_EQ(run.First("FIELD_TYPED_AFTER_CLEAR"), "su|writable") << run.output;
    EXPECT_NE(run.First("FIELD_COLOUR_DAYS"), run.First("FIELD_COLOUR_TYPED")) << run.output;

    std::set<QString> picked;
    auto const range = run.said.equal_range("PICKED_BY_KEYS");
    for (auto it = range.first; it != range.second; ++it)
        picked.insert(it->second);
    // kind, suggestion, result screen, count, the Downs it took: one per suggestion before it and its own
    for (char const* expected :
         {"day Photo SearchPhotos 2 1", "name summer SearchPhotos 1 1", "album Summer trip SearchAlbums 1 2",
          "tag Holidays SearchTags 1 1", "city Paris SearchPlaces 2 1", "country France SearchPlaces 2 1"})
        EXPECT_EQ(picked.count(expected), 1u) << expected << "\n" << run.output;
}

} // namespace
