/*
 * Keeps which photos and groups of a grid are selected and reports the rows that a change affects.
 * Photos are held as ordered (row, index) pairs, so set order is reading order, and wholly
 * selected groups are held in a second set that must be kept in step with the first. A group's
 * index is also the row of its header, and the header's count is the number of photos in the
 * group; the range and completeness checks rely on both.
 */
#include "BriskenUI/Model/SelectedInfoCache.h"

#include <QGuiApplication>

#include <algorithm>
#include <climits>
#include <iterator>

namespace Kelvor::Brisken {
namespace {

using Pair = SelectedInfoCache::Pair;
using Batch = SelectedInfoCache::Batch;

std::vector<Pair> GetSelectedDifference(Batch const& a, Batch const& b)
{
    std::vector<Pair> difference;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(difference));
    return difference;
}

} // namespace

SelectedInfoCache::SelectedInfoCache(Items const& items) : m_items(items)
{}

int SelectedInfoCache::GroupOf(int row) const
{
    return m_items[static_cast<std::size_t>(row)]->GetGroupIndex();
}

bool SelectedInfoCache::IsHeader(int row) const
{
    return m_items[static_cast<std::size_t>(row)]->CheckType(IItemModelPreview::Group);
}

int SelectedInfoCache::PhotoCount(int row) const
{
    return static_cast<int>(m_items[static_cast<std::size_t>(row)]->GetCount());
}

// Returns the first row after the group, or the row count for the last group. With group indices 0
// 0 0 3 3, group 0 starts with low 1 and high 5, tests rows 3 and 2, and returns 3.
int SelectedInfoCache::GroupEnd(int group) const
{
    // Group indices never decrease along the rows, so the end is found by a binary search.
    int low = group + 1;
    int high = RowCount();
    while (low < high) {
        int const middle = low + (high - low) / 2;
        if (GroupOf(middle) > group)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void SelectedInfoCache::Report(Pair const& rows, ModelPreviewRoles role)
{
    emit selectionChanged(rows, role);
}

// SelectWithShift reads the last selected photo, so an empty selection must take the plain path
// even with Shift down.
bool SelectedInfoCache::ShiftHeld(Pair const& pair) const
{
    bool const shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    return shift && pair != Pair(-1, -1) && !m_selectedItems.empty();
}

std::vector<bool> SelectedInfoCache::GetSelectedIdForRow(int row) const
{
    std::vector<bool> flags(static_cast<std::size_t>(PhotoCount(row)), false);
    // INT_MIN sorts ahead of real photo indices, so the search lands on the row's first selected
    // photo. With photos 1 and 3 of 4 selected, the flags are false, true, false, true.
    auto it = m_selectedItems.lower_bound({row, INT_MIN});
    for (; it != m_selectedItems.end() && it->first == row; ++it)
        if (it->second >= 0 && static_cast<std::size_t>(it->second) < flags.size())
            flags[static_cast<std::size_t>(it->second)] = true;
    return flags;
}

bool SelectedInfoCache::IsGroupSelected(int row) const
{
    return m_selectedGroups.count(GroupOf(row)) != 0;
}

bool SelectedInfoCache::IsGroupSelectable(int) const
{
    return m_groupsSelectable;
}

// Compares the number of selected photos between the header row and the next group with the
// header's count. A header in row 3 counting 5 photos, with the next group at row 6, needs 5 pairs
// in rows 3 to 5.
bool SelectedInfoCache::IsGroupFullSelected(int group) const
{
    auto const first = m_selectedItems.lower_bound({group, INT_MIN});
    auto const last = m_selectedItems.lower_bound({GroupEnd(group), INT_MIN});
    return std::distance(first, last) == PhotoCount(group);
}

bool SelectedInfoCache::IsGrouped() const
{
    return !m_items.empty() && IsHeader(0);
}

Pair SelectedInfoCache::GetGroupIndexRange(int row) const
{
    return {row, GroupEnd(row) - 1};
}

Pair SelectedInfoCache::GetAllIndexRange() const
{
    return {0, RowCount() - 1};
}

// Must run after the sets have changed. It reports all rows only when the selection turns from
// empty to non-empty or back, since nothing else flips the flag.
void SelectedInfoCache::UpdateSelectableGroupState(ModelPreviewRoles role)
{
    bool const now = !m_selectedItems.empty();
    if (now == m_groupsSelectable)
        return;
    m_groupsSelectable = now;
    Report(GetAllIndexRange(), role);
}

void SelectedInfoCache::SelectItem(int row, int index)
{
    Pair const pair(row, index);
    if (ShiftHeld(pair)) {
        Pair const changed = SelectWithShift(pair);
        if (changed != Pair(-1, -1))
            Report(changed, RoleSelectItem);
        UpdateSelectableGroupState(RoleSelectItem);
        return;
    }
    int const group = GroupOf(row);
    m_selectedItems.insert(pair);
    // The last missing photo completes the group, so the header changes too and the whole group
    // must be reported.
    if (IsGroupFullSelected(group)) {
        m_selectedGroups.insert(group);
        Report(GetGroupIndexRange(group), RoleSelectItem);
    } else {
        Report(GetItemIndexRange(row), RoleSelectItem);
    }
    UpdateSelectableGroupState(RoleSelectItem);
}

void SelectedInfoCache::UnselectItem(int row, int index)
{
    Pair const pair(row, index);
    if (ShiftHeld(pair)) {
        Pair const changed = UnselectWithShift(pair);
        if (changed != Pair(-1, -1))
            Report(changed, RoleUnselectItem);
        UpdateSelectableGroupState(RoleUnselectItem);
        return;
    }
    int const group = GroupOf(row);
    m_selectedItems.erase(pair);
    if (m_selectedGroups.erase(group) != 0)
        Report(GetGroupIndexRange(group), RoleUnselectItem);
    else
        Report(GetItemIndexRange(row), RoleUnselectItem);
    UpdateSelectableGroupState(RoleUnselectItem);
}

// Selects from one photo to another, both included; from must not come after to. From (1,2) to
// (3,1), with 4 photos in rows 1 and 2, it adds 2 photos, then 4, then 2.
void SelectedInfoCache::Fill(Pair const& from, Pair const& to)
{
    for (int r = from.first; r <= to.first; ++r) {
        if (IsHeader(r))
            continue;
        int const first = r == from.first ? from.second : 0;
        int const last = r == to.first ? to.second : PhotoCount(r) - 1;
        for (int i = first; i <= last; ++i)
            m_selectedItems.insert({r, i});
    }
}

// True when b is the very next photo after a in reading order. Across rows, only headers may lie
// between: with 4 photos in row 2 and a header in row 3, (4,0) follows (2,3).
bool SelectedInfoCache::Follows(Pair const& a, Pair const& b) const
{
    if (a.first == b.first)
        return b.second == a.second + 1;
    if (b.first < a.first || b.second != 0 || a.second != PhotoCount(a.first) - 1)
        return false;
    for (int r = a.first + 1; r < b.first; ++r)
        if (!IsHeader(r))
            return false;
    return true;
}

// The photo must be selected, as the walk starts at its place in the set. The result holds
// positions in the set, not rows, of the two ends of the unbroken run.
Pair SelectedInfoCache::RunAround(Pair const& p) const
{
    auto const found = m_selectedItems.find(p);
    auto first = found;
    while (first != m_selectedItems.begin() && Follows(*std::prev(first), *first))
        --first;
    auto last = found;
    while (std::next(last) != m_selectedItems.end() && Follows(*last, *std::next(last)))
        ++last;
    return {static_cast<int>(std::distance(m_selectedItems.begin(), first)),
            static_cast<int>(std::distance(m_selectedItems.begin(), last))};
}

// Expects the selection to hold exactly the run from first to last, because the counts below start
// from the ends of the set.
void SelectedInfoCache::RebuildGroupsOfRun(Pair const& first, Pair const& last)
{
    m_selectedGroups.clear();
    std::vector<int> listed;
    for (int r = first.first; r <= last.first; ++r)
        if (listed.empty() || listed.back() != GroupOf(r))
            listed.push_back(GroupOf(r));
    // An unbroken run covers its inner groups wholly, so only the first and last need counting:
    // with groups 0, 5 and 9 listed, 5 goes in unchecked.
    for (std::size_t i = 1; i + 1 < listed.size(); ++i)
        m_selectedGroups.insert(listed[i]);

    auto countLeading = [this](int group) {
        int count = 0;
        for (auto it = m_selectedItems.begin(); it != m_selectedItems.end() && GroupOf(it->first) == group; ++it)
            ++count;
        return count;
    };
    auto countTrailing = [this](int group) {
        int count = 0;
        for (auto it = m_selectedItems.rbegin(); it != m_selectedItems.rend() && GroupOf(it->first) == group; ++it)
            ++count;
        return count;
    };
    if (countLeading(listed.front()) == PhotoCount(listed.front()))
        m_selectedGroups.insert(listed.front());
    if (countTrailing(listed.back()) == PhotoCount(listed.back()))
        m_selectedGroups.insert(listed.back());
}

// A selected group is added as its header row with index 0, so comparing two snapshots also shows
// the headers that changed.
Batch SelectedInfoCache::Snapshot() const
{
    Batch snapshot = m_selectedItems;
    for (int group : m_selectedGroups)
        snapshot.insert({group, 0});
    return snapshot;
}

// The difference is sorted by row, so its ends bound the change: differences in rows 2, 3 and 5
// give {2, 5}. No difference gives {-1, -1}, which the callers do not report.
Pair SelectedInfoCache::DifferenceRange(Batch const& before) const
{
    auto const difference = GetSelectedDifference(before, Snapshot());
    if (difference.empty())
        return {-1, -1};
    return {difference.front().first, difference.back().first};
}

// Joins the photo to the nearest selected one and keeps just the unbroken run around it. With
// (1,0) and (8,2) selected, a click on (3,1) is 2 rows from the first and 5 from the second, so
// (1,0) to (3,1) is filled and (8,2) is dropped. A photo already selected is its own anchor, which
// cuts the selection down to its run.
Pair SelectedInfoCache::SelectWithShift(Pair const& p)
{
    Batch const before = Snapshot();
    Pair anchor;
    auto const l = m_selectedItems.lower_bound(p);
    if (l == m_selectedItems.end()) {
        anchor = *m_selectedItems.rbegin();
    } else if (l == m_selectedItems.begin() || *l == p) {
        anchor = *l;
    } else {
        Pair const previous = *std::prev(l);
        int const rowsBefore = p.first - previous.first;
        int const rowsAfter = l->first - p.first;
        if (rowsBefore != rowsAfter)
            anchor = rowsBefore < rowsAfter ? previous : *l;
        else
            anchor = (p.second - previous.second) < (l->second - p.second) ? previous : *l;
    }
    Fill(std::min(anchor, p), std::max(anchor, p));

    Pair const run = RunAround(p);
    Pair const runFirst = *std::next(m_selectedItems.begin(), run.first);
    Pair const runLast = *std::next(m_selectedItems.begin(), run.second);
    if (runFirst != *m_selectedItems.begin() || runLast != *m_selectedItems.rbegin()) {
        m_selectedItems.clear();
        Fill(runFirst, runLast);
    }
    RebuildGroupsOfRun(runFirst, runLast);
    return DifferenceRange(before);
}

// Unselects from the photo to the nearer end of its run, both included; a tie goes towards the
// start. In a run at positions 2 to 9, position 4 has 2 before it and 5 after, so 2 to 4 go and 5
// to 9 stay.
Pair SelectedInfoCache::UnselectWithShift(Pair const& p)
{
    if (m_selectedItems.count(p) == 0)
        return {-1, -1};
    Batch const before = Snapshot();
    Pair const run = RunAround(p);
    int const position = static_cast<int>(std::distance(m_selectedItems.begin(), m_selectedItems.find(p)));
    int const nBefore = position - run.first;
    int const nAfter = run.second - position;
    int const end = nAfter < nBefore ? run.second : run.first;
    int const from = std::min(position, end);
    int const to = std::max(position, end);

    auto first = std::next(m_selectedItems.begin(), from);
    auto last = std::next(m_selectedItems.begin(), to + 1);
    // The group marks must go before the photos, since this loop reads the rows from the pairs
    // about to be erased.
    for (auto it = first; it != last; ++it)
        m_selectedGroups.erase(GroupOf(it->first));
    m_selectedItems.erase(first, last);
    return DifferenceRange(before);
}

// The row must be the group's header, as photos are added from the next row on. SelectAll passes
// false for notify so that one report covers all groups.
void SelectedInfoCache::SelectGroupImpl(int row, bool notify)
{
    int const group = GroupOf(row);
    m_selectedGroups.insert(group);
    for (int r = row + 1; r < RowCount() && GroupOf(r) == group; ++r)
        for (int i = 0; i < PhotoCount(r); ++i)
            m_selectedItems.insert({r, i});
    if (!notify)
        return;
    Report(GetGroupIndexRange(group), RoleSelectGroup);
    UpdateSelectableGroupState(RoleSelectGroup);
}

void SelectedInfoCache::SelectGroup(int row)
{
    SelectGroupImpl(row, true);
}

void SelectedInfoCache::UnselectGroup(int row)
{
    int const group = GroupOf(row);
    // Only the group's own rows, so that a group that was not wholly selected leaves its neighbours be.
    m_selectedItems.erase(m_selectedItems.lower_bound({row, INT_MIN}),
                          m_selectedItems.lower_bound({GroupEnd(group), INT_MIN}));
    m_selectedGroups.erase(group);
    Report(GetGroupIndexRange(group), RoleUnselectGroup);
    UpdateSelectableGroupState(RoleUnselectGroup);
}

void SelectedInfoCache::SelectAll()
{
    if (m_items.empty())
        return;
    if (!IsGrouped()) {
        for (int r = 0; r < RowCount(); ++r)
            for (int i = 0; i < PhotoCount(r); ++i)
                m_selectedItems.insert({r, i});
        Report(GetAllIndexRange(), RoleSelectItem);
        return;
    }
    for (int r = 0; r < RowCount(); ++r)
        if (IsHeader(r) && m_selectedGroups.count(GroupOf(r)) == 0)
            SelectGroupImpl(r, false);
    Report(GetAllIndexRange(), RoleSelectAll);
    UpdateSelectableGroupState(RoleSelectAll);
}

void SelectedInfoCache::ChangeSelectBatchImpl(Batch const& batch, ModelPreviewRoles role,
                                              std::function<void(Pair const&)> const& pairAction,
                                              std::function<void(int)> const& groupAction)
{
    if (batch.empty())
        return;
    std::set<int> groups;
    for (auto const& pair : batch) {
        pairAction(pair);
        int const group = GroupOf(pair.first);
        if (groups.empty() || *groups.rbegin() != group)
            groups.insert(group);
    }
    // Runs after the loop over the pairs, because the group actions count selected photos and need
    // the whole batch applied.
    for (int group : groups)
        groupAction(group);
    Report({batch.begin()->first, batch.rbegin()->first}, role);
    UpdateSelectableGroupState(role);
}

void SelectedInfoCache::SelectBatch(Batch const& batch)
{
    // The batch comes in reading order, so each pair goes in just after the one before.
    auto hint = m_selectedItems.end();
    ChangeSelectBatchImpl(
        batch, RoleSelectBatch,
        [this, &hint](Pair const& pair) { hint = std::next(m_selectedItems.insert(hint, pair)); },
        [this](int group) {
            if (IsGroupFullSelected(group))
                m_selectedGroups.insert(group);
        });
}

void SelectedInfoCache::UnselectBatch(Batch const& batch)
{
    ChangeSelectBatchImpl(
        batch, RoleUnselectBatch, [this](Pair const& pair) { m_selectedItems.erase(pair); },
        [this](int group) {
            if (!IsGroupFullSelected(group))
                m_selectedGroups.erase(group);
        });
}

// Sends no signal. The flag is reset directly, so the next photo selected makes
// UpdateSelectableGroupState report all rows again.
void SelectedInfoCache::Clear()
{
    m_selectedItems.clear();
    m_selectedGroups.clear();
    m_groupsSelectable = false;
}

} // namespace Kelvor::Brisken
