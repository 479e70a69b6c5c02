/*
 * Runs a SelectedInfoCache over small hand-built grids and checks which tiles end up selected and
 * which rows it reports as changed. Grid builds the headers and tile rows, hands them to the cache
 * and records its signals; Range writes out an expected stretch of tiles. Rows are numbered by
 * their place in the item list, so a header takes up a number too. Reports pile up in the Grid, so
 * a test clears them before a step whose signals it compares on their own.
 */
#include "BriskenUI/Model/SelectedInfoCache.h"
#include "BriskenUI/Model/ItemModelGroup.h"
#include "BriskenUI/Model/ItemModelRow.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

using Pair = SelectedInfoCache::Pair;
using Report = std::pair<Pair, ModelPreviewRoles>;

// Holds Shift down for the application while it lives.
class ShiftHeld {
public:
    // SelectItem and UnselectItem take no modifier argument, so Shift reaches them through the
    // application's keyboard state, which the simulated key event sets.
    ShiftHeld() { QTest::keyPress(&m_target, Qt::Key_Shift, Qt::ShiftModifier); }
    ~ShiftHeld() { QTest::keyRelease(&m_target, Qt::Key_Shift, Qt::NoModifier); }

private:
    QWidget m_target;
};

// A grid built from a list of group sizes: a header per group, then rows of `perRow` tiles.
class Grid {
public:
    Grid(std::vector<int> const& groupSizes, int perRow, bool headers = true)
    {
        for (int size : groupSizes) {
            m_groups.emplace_back(static_cast<std::size_t>(size), m_store.Keep(DataModel()));
        }
        // The rows take the address of elements inside the groups, so m_groups is filled
        // completely first; growing it now could move the groups.
        for (auto& group : m_groups) {
            // Rows carry the list position of their header: sizes {2, 3} at 4 per row give header
            // 0, row 1, header 2 and row 3, so the last row gets 2.
            int const groupIndex = headers ? static_cast<int>(items.size()) : 0;
            if (headers)
                items.push_back(
                    std::make_unique<ItemModelGroup>("", groupIndex, 0, group.size(), IItemModelPreview::Group));
            for (std::size_t start = 0; start < group.size(); start += static_cast<std::size_t>(perRow)) {
                std::size_t const end = std::min(group.size(), start + perRow);
                items.push_back(std::make_unique<ItemModelRow>(groupIndex, m_store, &group[start], end - start));
            }
        }
        QObject::connect(&cache, &SelectedInfoCache::selectionChanged,
                         [this](Pair const& rows, ModelPreviewRoles role) { reports.emplace_back(rows, role); });
    }

    TileRecordStore m_store;
    std::vector<TileGroup> m_groups;
    // Still empty when cache is constructed from it, as the constructor body fills it afterwards,
    // so the cache has to read the live list. Being declared before cache, it also outlives it.
    SelectedInfoCache::Items items;
    SelectedInfoCache cache{items};
    std::vector<Report> reports;
};

// Both ends are included and headers are skipped: with sizes {8, 2} at 4 per row, (1, 1) to (4, 0)
// gives 3 + 4 + 1 = 8 tiles.
SelectedInfoCache::Batch Range(Pair from, Pair to, Grid const& grid)
{
    SelectedInfoCache::Batch batch;
    for (int r = from.first; r <= to.first; ++r) {
        if (grid.items[static_cast<std::size_t>(r)]->CheckType(IItemModelPreview::Group))
            continue;
        int const last =
            r == to.first ? to.second : static_cast<int>(grid.items[static_cast<std::size_t>(r)]->GetCount()) - 1;
        for (int i = r == from.first ? from.second : 0; i <= last; ++i)
            batch.insert({r, i});
    }
    return batch;
}

TEST(SelectedInfoCacheTest, APlainClickThatCompletesAGroupMarksItAndReportsTheGroup)
{
    Grid grid({2, 3}, 4); // header 0, row 1; header 2, row 3
    grid.cache.SelectItem(1, 0);
    // A report holds the first and the last changed row, both included. Selecting the first tile
    // and dropping the last one each add a second report over the whole grid, here rows 0 to 3.
    EXPECT_EQ(grid.reports, (std::vector<Report>{{{1, 1}, RoleSelectItem}, {{0, 3}, RoleSelectItem}}));
    grid.reports.clear();
    grid.cache.SelectItem(1, 1);
    EXPECT_TRUE(grid.cache.IsGroupSelected(0));
    EXPECT_EQ(grid.reports, (std::vector<Report>{{{0, 1}, RoleSelectItem}}));
    grid.reports.clear();
    grid.cache.UnselectItem(1, 0);
    EXPECT_FALSE(grid.cache.IsGroupSelected(0));
    EXPECT_EQ(grid.reports, (std::vector<Report>{{{0, 1}, RoleUnselectItem}}));
    grid.reports.clear();
    grid.cache.UnselectItem(1, 1);
    EXPECT_EQ(grid.reports, (std::vector<Report>{{{1, 1}, RoleUnselectItem}, {{0, 3}, RoleUnselectItem}}));
    EXPECT_FALSE(grid.cache.IsGroupSelectable(0));
}

TEST(SelectedInfoCacheTest, AShiftClickFillsFromTheNearestSelectedTileAcrossHeaders)
{
    Grid example({8, 2}, 4); // 0 header, rows 1 and 2; 3 header, row 4
    example.cache.SelectItem(1, 1);
    example.cache.SelectItem(1, 2);
    example.reports.clear();
    {
        ShiftHeld shift;
        example.cache.SelectItem(4, 0);
    }
    // The nearest selected tile is (1, 2); the fill runs from it past header 3 to (4, 0), and (1,
    // 1) stays because it touches that stretch. Neither group is whole: (1, 0) and (4, 1) are
    // missing.
    EXPECT_EQ(example.cache.GetSelectedItems(), Range({1, 1}, {4, 0}, example));
    EXPECT_FALSE(example.cache.IsGroupSelected(0));
    EXPECT_FALSE(example.cache.IsGroupSelected(3));
    EXPECT_EQ(example.reports, (std::vector<Report>{{{1, 4}, RoleSelectItem}}));
}

TEST(SelectedInfoCacheTest, AShiftClickKeepsOnlyTheStretchItJoins)
{
    Grid grid({12}, 4); // header 0, rows 1 to 3
    grid.cache.SelectItem(1, 0);
    grid.cache.SelectItem(3, 3);
    grid.reports.clear();
    {
        ShiftHeld shift;
        grid.cache.SelectItem(1, 2); // nearer to (1, 0)
    }
    EXPECT_EQ(grid.cache.GetSelectedItems(), Range({1, 0}, {1, 2}, grid));
    // Counted in tiles, (1, 0) is 2 away from the click and (3, 3) is 9. The far tile is dropped,
    // so the report reaches down to row 3.
    EXPECT_EQ(grid.reports, (std::vector<Report>{{{1, 3}, RoleSelectItem}}));

    // Equal distance on both sides: the tile after the click is the anchor.
    Grid tie({12}, 4);
    tie.cache.SelectItem(2, 0);
    tie.cache.SelectItem(2, 2);
    {
        ShiftHeld shift;
        tie.cache.SelectItem(2, 1);
    }
    EXPECT_EQ(tie.cache.GetSelectedItems(), Range({2, 0}, {2, 2}, tie));
}

// The clicked tile goes together with the shorter side: at 5 there are 2 tiles after it and 5
// before, so 5 to 7 go. At 0 nothing lies before, so the shorter side is empty.
TEST(SelectedInfoCacheTest, AShiftUnselectCutsTheShorterSide)
{
    Grid grid({8}, 8); // header 0, row 1
    grid.cache.SelectBatch(Range({1, 0}, {1, 7}, grid));
    EXPECT_TRUE(grid.cache.IsGroupSelected(0));
    {
        ShiftHeld shift;
        grid.cache.UnselectItem(1, 5); // after it: 6, 7; before it: 0 to 4
    }
    EXPECT_EQ(grid.cache.GetSelectedItems(), Range({1, 0}, {1, 4}, grid));
    EXPECT_FALSE(grid.cache.IsGroupSelected(0));
    {
        ShiftHeld shift;
        grid.cache.UnselectItem(1, 0); // the first of its stretch: only itself
    }
    EXPECT_EQ(grid.cache.GetSelectedItems(), Range({1, 1}, {1, 4}, grid));
}

TEST(SelectedInfoCacheTest, ShiftWithNothingSelectedIsAPlainClick)
{
    Grid grid({4}, 4);
    ShiftHeld shift;
    grid.cache.SelectItem(1, 2);
    EXPECT_EQ(grid.cache.GetSelectedItems(), (SelectedInfoCache::Batch{{1, 2}}));
}

TEST(SelectedInfoCacheTest, BatchesGroupsAndSelectAll)
{
    Grid grid({2, 3, 1}, 2); // 0 h, 1 row; 2 h, 3 and 4 rows; 5 h, 6 row
    grid.cache.SelectBatch({{3, 0}, {3, 1}, {4, 0}});
    EXPECT_TRUE(grid.cache.IsGroupSelected(2));
    EXPECT_TRUE(grid.cache.IsGroupFullSelected(2));
    grid.cache.UnselectBatch({{4, 0}});
    // 3 is a tile row, not a header; its group index is 2, and that group has just lost (4, 0).
    EXPECT_FALSE(grid.cache.IsGroupSelected(3));

    grid.cache.SelectGroup(5);
    grid.reports.clear();
    grid.cache.SelectAll();
    EXPECT_EQ(grid.cache.GetSelectedItems().size(), 6u);
    EXPECT_EQ(grid.reports, (std::vector<Report>{{{0, 6}, RoleSelectAll}}));
    EXPECT_EQ(grid.cache.GetSelectedIdForRow(4), (std::vector<bool>{true}));

    grid.cache.UnselectGroup(2);
    EXPECT_EQ(grid.cache.GetSelectedItems().size(), 3u);
    EXPECT_TRUE(grid.cache.IsGroupSelected(5));
    grid.cache.SelectBatch({});
    grid.cache.Clear();
    EXPECT_EQ(grid.cache.GetSelectedIdForRow(1), (std::vector<bool>{false, false}));
}

// Without headers, selecting all is reported as RoleSelectItem, over rows 0 to 2 for 5 tiles at 2
// per row. With no items there is no report.
TEST(SelectedInfoCacheTest, UngroupedAndEmptyGrids)
{
    Grid flat({5}, 2, false);
    EXPECT_FALSE(flat.cache.IsGrouped());
    flat.cache.SelectAll();
    EXPECT_EQ(flat.cache.GetSelectedItems().size(), 5u);
    EXPECT_EQ(flat.reports, (std::vector<Report>{{{0, 2}, RoleSelectItem}}));

    Grid empty({}, 3);
    EXPECT_FALSE(empty.cache.IsGrouped());
    empty.cache.SelectAll();
    EXPECT_TRUE(empty.reports.empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
