/*
 * Exercises the UpdateStat overloads, which add launch mode, item counts, item kind or rename rule
 * to a string map and return it. The map is the last argument of each overload and also its
 * result, so calls can be nested or chained. Entries the caller has already set win over the ones
 * an overload would add. Comparisons are mostly against whole maps, so an unexpected key fails a
 * test just as a missing one does.
 */
#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace Kelvor::Brisken::Tests {
namespace {

using Handler = Crestal::IStatisticsEventHandler;
using Params = std::map<std::string, std::string>;

TEST(UpdateStatTest, UserlessLaunchModesWriteOnlyTheCount)
{
    // These modes add no KEY_LAUNCH_MODE entry, and the exact comparison would fail if one
    // appeared beside the count.
    for (LaunchMode mode : {LaunchMode::Undefined, LaunchMode::Automatic, LaunchMode::Undo})
        EXPECT_EQ(UpdateStat(mode, 5, {}), (Params{{Handler::KEY_INPUT_ITEMS_COUNT, "5"}}));
}

TEST(UpdateStatTest, OutputInputAndLaunchMode)
{
    // The input count comes first and the output count second; 3 and 2 differ so that swapped
    // arguments would show.
    EXPECT_EQ(UpdateStat(LaunchMode::ContextMenu, 3, 2, {}),
              (Params{{Handler::KEY_OUTPUT_ITEMS_COUNT, "2"},
                      {Handler::KEY_INPUT_ITEMS_COUNT, "3"},
                      {Handler::KEY_LAUNCH_MODE, Handler::VAL_LAUNCH_MODE_CONTEXT_MENU}}));
}

TEST(UpdateStatTest, EveryUserPlaceHasItsValue)
{
    // Order matters: entry 0 belongs to the enumerator with value 2 and entry 15 to value 17, so
    // the list must follow the numbering of LaunchMode.
    std::vector<std::string const*> const expected{&Handler::VAL_LAUNCH_MODE_MAIN_MENU,
                                                   &Handler::VAL_LAUNCH_MODE_CONTEXT_MENU,
                                                   &Handler::VAL_LAUNCH_MODE_SHORTCUT,
                                                   &Handler::VAL_LAUNCH_MODE_DIALOG,
                                                   &Handler::VAL_LAUNCH_MODE_DRAGNDROP,
                                                   &Handler::VAL_LAUNCH_MODE_EXTERNAL,
                                                   &Handler::VAL_LAUNCH_MODE_TILE_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_TILE_DOUBLE_CLICK,
                                                   &Handler::VAL_LAUNCH_MODE_TOP_PANEL_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_BOTTOM_PANEL_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_SINGLE_PANEL_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_MULTIPLE_PANEL_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_FIRST_SCREEN_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_TREE_ITEM_LABEL_BUTTON,
                                                   &Handler::VAL_LAUNCH_MODE_TREE_ITEM_DOUBLE_CLICK,
                                                   &Handler::VAL_LAUNCH_MODE_CANCELL_ADD_ALBUM};
    std::set<std::string> seen;
    // Value 5, for example, is checked against expected[3], the dialog. The upper bound and the
    // list have to grow together, since a larger bound alone would index past the end.
    for (int value = 2; value <= 17; ++value) {
        Params const params = UpdateStat(static_cast<LaunchMode>(value), {});
        EXPECT_EQ(params, (Params{{Handler::KEY_LAUNCH_MODE, *expected[value - 2]}})) << value;
        seen.insert(*expected[value - 2]);
    }
    // The set drops duplicates, so it reaches 16 only when all the strings differ. The comparison
    // in the loop cannot notice two places with the same string, because each would still match
    // its own entry.
    EXPECT_EQ(seen.size(), expected.size()) << "two places share a statistics value";
}

TEST(UpdateStatTest, ItemKinds)
{
    EXPECT_EQ(UpdateStat(ItemType::Photo, {}), (Params{{Handler::KEY_ITEM_TYPE, Handler::VAL_ITEM_TYPE_PHOTO}}));
    EXPECT_EQ(UpdateStat(ItemType::Tag, {}), (Params{{Handler::KEY_ITEM_TYPE, Handler::VAL_ITEM_TYPE_TAG}}));
    EXPECT_EQ(UpdateStat(ItemType::Album, {}), (Params{{Handler::KEY_ITEM_TYPE, Handler::VAL_ITEM_TYPE_ALBUM}}));
    EXPECT_EQ(UpdateStat(ItemType::Place, {}), (Params{{Handler::KEY_ITEM_TYPE, Handler::VAL_ITEM_TYPE_PLACE}}));
    Params const before{{"own", "value"}};
    // A person adds no entry, so the map comes back as it was. The copy keeps `before` intact for
    // the comparison.
    EXPECT_EQ(UpdateStat(ItemType::Person, Params(before)), before);
}

TEST(UpdateStatTest, RenameRules)
{
    using Mode = Sorvent::RenameSettingsMode;
    EXPECT_EQ(UpdateStat(Mode::Text, {}), (Params{{Handler::KEY_RENAME_TYPE, Handler::VAL_RENAME_TYPE_TEXT}}));
    EXPECT_EQ(UpdateStat(Mode::Number, {}), (Params{{Handler::KEY_RENAME_TYPE, Handler::VAL_RENAME_TYPE_NUMBER}}));
    EXPECT_EQ(UpdateStat(Mode::Date, {}), (Params{{Handler::KEY_RENAME_TYPE, Handler::VAL_RENAME_TYPE_DATE}}));
    EXPECT_EQ(UpdateStat(Mode::DateTime, {}), (Params{{Handler::KEY_RENAME_TYPE, Handler::VAL_RENAME_TYPE_DATETIME}}));
}

TEST(UpdateStatTest, CallersValuesStay)
{
    // Holds every key the three calls below could write, each with a value they would not produce,
    // plus a result key that must pass through untouched.
    Params const own{{Handler::KEY_LAUNCH_MODE, "mine"},       {Handler::KEY_INPUT_ITEMS_COUNT, "in"},
                     {Handler::KEY_OUTPUT_ITEMS_COUNT, "out"}, {Handler::KEY_ITEM_TYPE, "kind"},
                     {Handler::KEY_RENAME_TYPE, "rule"},       {Handler::KEY_RESULT, Handler::VAL_RESULT_SUCCESS}};
    Params params = UpdateStat(LaunchMode::MainMenu, 1, 2, Params(own));
    params = UpdateStat(ItemType::Album, std::move(params));
    params = UpdateStat(Sorvent::RenameSettingsMode::Date, std::move(params));
    EXPECT_EQ(params, own);
}

TEST(UpdateStatTest, NestedCallsCombine)
{
    // The inner call runs first and its map becomes the outer call's argument, so the result
    // carries the caller's entry and those of both calls.
    Params const params =
        UpdateStat(ItemType::Photo, UpdateStat(LaunchMode::Shortcut, 4, {{Handler::KEY_RESULT, "x"}}));
    EXPECT_EQ(params, (Params{{Handler::KEY_RESULT, "x"},
                              {Handler::KEY_INPUT_ITEMS_COUNT, "4"},
                              {Handler::KEY_LAUNCH_MODE, Handler::VAL_LAUNCH_MODE_SHORTCUT},
                              {Handler::KEY_ITEM_TYPE, Handler::VAL_ITEM_TYPE_PHOTO}}));
}

TEST(UpdateStatTest, CountsInDecimal)
{
    // The literal expected below is 2^64 - 1, so this test presumes a 64-bit unsigned long. The
    // zero input count checks that a count of nothing is still written.
    unsigned long const largest = std::numeric_limits<unsigned long>::max();
    Params const params = UpdateStat(LaunchMode::Automatic, 0, largest, {});
    EXPECT_EQ(params.at(Handler::KEY_INPUT_ITEMS_COUNT), "0");
    EXPECT_EQ(params.at(Handler::KEY_OUTPUT_ITEMS_COUNT), "18446744073709551615");
}

TEST(UpdateStatTest, ArgumentIsLeftEmpty)
{
    Params params{{"own", "value"}};
    Params const result = UpdateStat(LaunchMode::Dialog, std::move(params));
    // The standard promises only a valid state for a moved-from map, so emptiness is checked here
    // as behaviour of UpdateStat itself. The result holds two entries: "own" and the launch mode.
    EXPECT_TRUE(params.empty());
    EXPECT_EQ(result.size(), 2u);
}

} // namespace
} // namespace Kelvor::Brisken::Tests
