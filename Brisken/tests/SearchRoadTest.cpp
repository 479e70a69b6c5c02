#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;

// The real program, searched as a person searches it: every kind of suggestion is picked once and
// opens a page of results, and the window goes on afterwards.
TEST(SearchRoadTest, EveryKindOfSuggestionOpensItsResultsInTheRealWindow)
{
    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
    TestSupport::TempDir photos;

    DriverRun const run = DriverRun::Of({"search", photos.Path()}, data.Path(), config.Path(), runtime.Path());

    ASSERT_EQ(run.exitCode, 0) << "the program ended early: " << run.output;
    ASSERT_EQ(run.Last("IMPORTED"), "yes") << run.output;
    std::set<QString> picked;
    auto const range = run.said.equal_range("PICKED");
    for (auto it = range.first; it != range.second; ++it)
        picked.insert(it->second);
    // kind, suggestion, result screen, count
    for (char const* expected :
         {"name summer SearchPhotos 1", "album Summer trip SearchAlbums 1", "tag Holidays SearchTags 1",
          "city Paris SearchPlaces 2", "country France SearchPlaces 2", "day Photo SearchPhotos 2",
          "period Photo SearchPhotos 3"})
        EXPECT_EQ(picked.count(expected), 1u) << expected << "\n" << run.output;
    EXPECT_EQ(run.First("DATE_SUGGESTIONS"), "day 1") << run.output;
    EXPECT_EQ(run.Last("AFTER_SEARCH"), "4") << run.output;
}

} // namespace
