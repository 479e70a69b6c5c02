/*
 * Declares the state behind the grid's selection: a set of (row, index) pairs and a set of group
 * numbers, both read against a list of rows owned elsewhere. Callers change the selection through
 * the public methods, read it back through the getters, and learn of a change from one signal that
 * carries a row range and a role.
 */
#pragma once

#include "BriskenUI/Model/IItemModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include <QObject>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The selection of the tile grid: selected (row, tile index) pairs in reading order, groups
// selected as a whole and whether headers offer their select box. Reports every change once
// with the rows whose look may have changed.
class SelectedInfoCache : public QObject {
    Q_OBJECT
public:
    using Items = std::vector<std::unique_ptr<IItemModelPreview>>;
    using Pair = std::pair<int, int>;
    using Batch = std::set<Pair>;

    // The list is kept by reference, so it must outlive this object; RowCount sees its present
    // size, not the one at construction.
    explicit SelectedInfoCache(Items const& items);

    void SelectItem(int row, int index);
    void UnselectItem(int row, int index);
    void UnselectBatch(Batch const& batch);
    void SelectBatch(Batch const& batch);
    void SelectGroup(int row);
    void SelectAll();
    void UnselectGroup(int row);
    void Clear();

    // Hands out a copy, so a caller can walk over it while selecting or unselecting items.
    Batch GetSelectedItems() const { return m_selectedItems; }
    std::vector<bool> GetSelectedIdForRow(int row) const;
    bool IsGroupSelected(int row) const;
    bool IsGroupSelectable(int row) const;
    bool IsGroupFullSelected(int group) const;
    bool IsGrouped() const;
    // Both ends of a range are rows inside it: row 7 alone gives {7, 7}, not {7, 8}.
    Pair GetItemIndexRange(int row) const { return {row, row}; }
    Pair GetGroupIndexRange(int row) const;
    Pair GetAllIndexRange() const;

signals:
    void selectionChanged(const std::pair<int, int>& rows, ModelPreviewRoles role);

private:
    int GroupOf(int row) const;
    bool IsHeader(int row) const;
    int PhotoCount(int row) const;
    int RowCount() const { return static_cast<int>(m_items.size()); }
    // First row after the rows of group g.
    int GroupEnd(int group) const;
    bool ShiftHeld(Pair const& pair) const;
    void Report(Pair const& rows, ModelPreviewRoles role);

    void UpdateSelectableGroupState(ModelPreviewRoles role);
    Pair SelectWithShift(Pair const& clicked);
    Pair UnselectWithShift(Pair const& clicked);
    void SelectGroupImpl(int row, bool notify);
    void ChangeSelectBatchImpl(Batch const& batch, ModelPreviewRoles role,
                               std::function<void(Pair const&)> const& pairAction,
                               std::function<void(int)> const& groupAction);
    void Fill(Pair const& from, Pair const& to);
    bool Follows(Pair const& a, Pair const& b) const;
    Pair RunAround(Pair const& p) const;
    void RebuildGroupsOfRun(Pair const& first, Pair const& last);
    Batch Snapshot() const;
    Pair DifferenceRange(Batch const& before) const;

    Items const& m_items;
    // Pairs sort by row first and index second, so (2, 9) comes before (3, 0), and a pair added
    // twice is held once.
    Batch m_selectedItems;
    std::set<int> m_selectedGroups;
    bool m_groupsSelectable = false;
};

} // namespace Kelvor::Brisken
