/*
 * Answers reads and commands on the tile grid by role. An invalid index, or one of another model,
 * addresses the whole grid; any other addresses one header or one row of tiles. Reads draw on the
 * items, the groups behind them and the selection cache, while commands go to that cache or to the
 * methods that change the grid. While a section is still being read in pages, several whole-grid
 * answers finish the load first, even from const methods, so a read can add rows to the model.
 */
#include "BriskenUI/Model/IItemModelGroup.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/SectionPageLoader.h"

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// A variant holding the records, moved in rather than copied: the variant is made with an empty
// list, which it alone holds, and the records are swapped into it.
QVariant MovedIntoVariant(DataModels&& records)
{
    QVariant value(qMetaTypeId<DataModels>(), nullptr);
    static_cast<DataModels*>(value.data())->swap(records);
    return value;
}

} // namespace

// Headers count as rows too: a headed group of 10 photos at 4 tiles per row takes 4 rows, one
// header and three rows of tiles.
int ModelPreview::rowCount(QModelIndex const&) const
{
    return static_cast<int>(m_items.size());
}

Qt::ItemFlags ModelPreview::flags(QModelIndex const& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

bool ModelPreview::canFetchMore(QModelIndex const& parent) const
{
    return !parent.isValid() && Loading();
}

// Views may call this while canFetchMore answers true; it stays empty because AppendPage inserts
// the rows as pages arrive.
void ModelPreview::fetchMore(QModelIndex const&)
{}

QVariant ModelPreview::data(QModelIndex const& index, int role) const
{
    try {
        if (!index.isValid() || index.model() != this)
            return ModelData(role);
        // RowData indexes m_items unchecked, so a row past the end must be turned away here.
        if (index.row() >= rowCount() || index.column() != 0)
            return {};
        return RowData(index.row(), role);
    } catch (std::exception const& e) {
        LOG(WARNING) << "Tile grid: role " << role << " could not be answered: " << e.what();
        return {};
    }
}

QVariant ModelPreview::RowData(int row, int role) const
{
    auto const& item = *m_items[static_cast<std::size_t>(row)];
    // A header may carry the type Group | WithPlace, so types are tested with CheckType and not
    // compared for equality.
    bool const isRow = item.CheckType(IItemModelPreview::Row);
    bool const isGroup = item.CheckType(IItemModelPreview::Group);
    switch (role) {
    case RoleItemType:
        return QVariant::fromValue(item.GetType());
    case RoleItemRow:
        // The variant holds a bare pointer to an item that m_items owns. A rebuild destroys the
        // item, and ContinueLastGroup may replace the last row during a load, so callers must not
        // keep it.
        return isRow ? QVariant::fromValue(const_cast<IItemModelRow*>(item.GetItemModelRow())) : QVariant();
    case RoleItemGroup:
        return isGroup ? QVariant::fromValue(const_cast<IItemModelGroup*>(item.GetItemModelGroup())) : QVariant();
    // For a header this may be the catalogue's count, which exceeds the records held while the
    // group is still arriving.
    case RoleCount:
        return static_cast<int>(item.GetCount());
    case RoleGroupName:
        return isGroup ? QVariant(item.GetItemModelGroup()->GetGroupName()) : QVariant();
    case RoleGroupData: {
        if (!isGroup)
            return {};
        // This is the position in m_groups, not the row in the grid. With headed groups of 10 and
        // 3 photos at 4 tiles per row, the second header is at row 4 but has ordinal 1.
        auto const ordinal = static_cast<std::size_t>(item.GetItemModelGroup()->GetGroupRowIndex());
        return ordinal < m_groups.size() ? QVariant::fromValue(m_store->Items(m_groups[ordinal])) : QVariant();
    }
    case RoleCameraModel: {
        if (!isRow || item.GetCount() == 0)
            return {};
        // The first tile speaks for its whole row; an id without a known model gives an empty
        // string, not an invalid variant.
        auto const found = m_cameraModels.find(item.GetItemModelRow()->GetId(0));
        return found != m_cameraModels.end() ? found->second : QString();
    }
    case RoleSelectedIndices:
        return isRow ? QVariant::fromValue(item.GetItemModelRow()->GetSelectedIndices()) : QVariant();
    case RoleGroupSelected:
        return m_selectedInfoCache->IsGroupSelected(row);
    case RoleGroupSelectable:
        return m_selectedInfoCache->IsGroupSelectable(row);
    case RoleLostData:
        return LostRows();
    default:
        return {};
    }
}

QVariant ModelPreview::LostRows() const
{
    // Must come before the loop, since finishing the load appends rows and may replace the last
    // one.
    const_cast<ModelPreview*>(this)->FinishLoad();
    LostRowList lost;
    for (int r = 0; r < rowCount(); ++r) {
        auto* item = m_items[static_cast<std::size_t>(r)].get();
        if (!item->CheckType(IItemModelPreview::Row))
            continue;
        auto const* row = item->GetItemModelRow();
        // Looks on the disk for each photo up to the first missing one; a row is listed once
        // however many of its photos are missing.
        for (std::size_t i = 0; i < row->GetCount(); ++i)
            if (!m_store->Path(row->GetRecord(i)).exists()) {
                lost.emplace_back(r, item);
                break;
            }
    }
    return QVariant::fromValue(lost);
}

DataModels ModelPreview::AllRecords(bool withLost) const
{
    const_cast<ModelPreview*>(this)->FinishLoad();
    std::size_t total = 0;
    for (auto const& group : m_groups)
        total += group.size();
    DataModels records;
    records.reserve(total);
    for (auto const& group : m_groups)
        for (auto const& record : group)
            if (withLost || !m_store->IsLost(record))
                records.push_back(m_store->Item(record));
    return records;
}

DataModels ModelPreview::SelectedRecords(bool withLost) const
{
    // Selected photos still to come are read first.
    if (Loading() && !m_pendingSelected.isEmpty())
        const_cast<ModelPreview*>(this)->FinishLoad();
    DataModels records;
    for (auto const& [row, tile] : m_selectedInfoCache->GetSelectedItems()) {
        auto const& item = *m_items[static_cast<std::size_t>(row)];
        if (!item.CheckType(IItemModelPreview::Row) || static_cast<std::size_t>(tile) >= item.GetCount())
            continue;
        DataModel record = item.GetItemModelRow()->GetData(static_cast<std::size_t>(tile));
        if (withLost || record.IsNotLost())
            records.push_back(std::move(record));
    }
    return records;
}

// Covers only rows already held and never finishes the load, so Retile can save and restore the
// selection while pages are still to come.
std::vector<QString> ModelPreview::SelectedIds() const
{
    std::vector<QString> ids;
    for (auto const& [row, tile] : m_selectedInfoCache->GetSelectedItems()) {
        auto const& item = *m_items[static_cast<std::size_t>(row)];
        if (item.CheckType(IItemModelPreview::Row) && static_cast<std::size_t>(tile) < item.GetCount())
            ids.push_back(item.GetItemModelRow()->GetId(static_cast<std::size_t>(tile)));
    }
    return ids;
}

std::vector<QString> ModelPreview::SelectedIdsWithPending() const
{
    // In the order of the grid: the selected photos still to come are read first.
    if (Loading() && !m_pendingSelected.isEmpty())
        const_cast<ModelPreview*>(this)->FinishLoad();
    return SelectedIds();
}

std::vector<DataModels> ModelPreview::SelectedGroupsRecords() const
{
    if (Loading() && !m_pendingSelected.isEmpty())
        const_cast<ModelPreview*>(this)->FinishLoad();
    std::unordered_map<TileId, std::size_t, TileIdHash> groupOfId;
    // Should an id occur in two groups, emplace keeps the earlier one.
    for (std::size_t g = 0; g < m_groups.size(); ++g)
        for (auto const& record : m_groups[g])
            groupOfId.emplace(TileRecordStore::Key(record), g);
    std::vector<DataModels> result;
    std::set<std::size_t> met;
    // Lost photos are included so that they still pick their group, though the lists leave them
    // out. Three selected photos in groups 1, 1 and 3 give two lists.
    for (auto const& record : SelectedRecords(true)) {
        TileId key;
        if (!m_store->KeyOf(record.id, key))
            continue;
        auto const found = groupOfId.find(key);
        if (found == groupOfId.end() || !met.insert(found->second).second)
            continue;
        DataModels list;
        for (auto const& member : m_groups[found->second])
            if (!m_store->IsLost(member))
                list.push_back(m_store->Item(member));
        result.push_back(std::move(list));
    }
    return result;
}

QVariant ModelPreview::ModelData(int role) const
{
    switch (role) {
    case RoleAllDataWithLost:
        // The list can hold the whole section, so it is moved into the variant instead of being
        // copied a second time.
        return MovedIntoVariant(AllRecords(true));
    case RoleAllData:
        return MovedIntoVariant(AllRecords(false));
    case RoleTotalCount: {
        // During a load the groups hold only part of the section, so the catalogue's count is
        // given. If the records held differ from it at the end, AppendPage reports the real total.
        if (Loading())
            return m_sectionCount;
        std::size_t total = 0;
        for (auto const& group : m_groups)
            total += group.size();
        return static_cast<int>(total);
    }
    case RoleTileCount:
        return m_tilesPerRow;
    case RoleModelId:
        return m_modelId;
    case RoleSelectedExistingData:
        return QVariant::fromValue(SelectedRecords(false));
    case RoleSelectedGroupsData:
        return QVariant::fromValue(SelectedGroupsRecords());
    case RoleSelectedDataWithLost:
        return QVariant::fromValue(SelectedRecords(true));
    case RoleSelectedIds:
        return QVariant::fromValue(SelectedIdsWithPending());
    // Counts pending ids without reading their pages: 3 selected and 5 pending give 8 during a
    // load.
    case RoleSelectedCount:
        return static_cast<int>(m_selectedInfoCache->GetSelectedItems().size()) +
               (Loading() ? m_pendingSelected.size() : 0);
    case RoleSortCommand:
        return QVariant::fromValue(m_sortCommand);
    case RoleShowNew:
        return m_showNew;
    default:
        return {};
    }
}

bool ModelPreview::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!index.isValid() || index.model() != this)
        return SetModelData(value, role);
    if (index.row() >= rowCount() || index.column() != 0)
        return false;
    return SetRowData(index.row(), value, role);
}

bool ModelPreview::SetRowData(int row, QVariant const& value, int role)
{
    switch (role) {
    case RoleSelectItem:
        // The value is the tile's position within the row, not an id.
        m_selectedInfoCache->SelectItem(row, value.toInt());
        return true;
    case RoleUnselectItem:
        m_selectedInfoCache->UnselectItem(row, value.toInt());
        return true;
    case RoleSelectGroup:
        m_selectedInfoCache->SelectGroup(row);
        return true;
    case RoleUnselectGroup:
        m_selectedInfoCache->UnselectGroup(row);
        return true;
    case RoleRename:
        return value.canConvert<ItemRenameInfo>() && Rename(row, value.value<ItemRenameInfo>());
    default:
        return false;
    }
}

bool ModelPreview::SetModelData(QVariant const& value, int role)
{
    switch (role) {
    case RoleTileCount: {
        int const count = value.toInt();
        // A value that is not a number converts to 0 and is refused here as well.
        if (count < 1)
            return false;
        ChangeTileCount(count);
        return true;
    }
    case RoleSelectBatch: {
        auto const request = value.value<SelectByIdsRequest>();
        SelectItems(request.first, request.second);
        return true;
    }
    case RoleSelectAll:
        // Without this, photos in pages still to come would be left out of the selection.
        FinishLoad();
        m_selectedInfoCache->SelectAll();
        return true;
    case RoleUnselectAll:
        // The value lists the ids to keep selected; without such a list nothing is kept.
        UnselectAllBut(value.value<std::vector<QString>>());
        return true;
    case RoleSortCommand:
        ChangeSort(value.value<SortCommand>());
        return true;
    case RoleUpdateData:
        UpdateData(value.value<DataModels>());
        return true;
    case RoleRefresh:
        // The flag must be mapped, not cast: true asks for Regroup, whose number is 0.
        Refresh(value.toBool() ? Regroup : Reload, {}, NewDataIfShown());
        return true;
    case RoleIsNewAlbum:
        // A question asked through setData: the result is the answer, and nothing changes.
        return m_newAlbumIds.count(value.toString()) != 0;
    case RoleShowNew:
        // The value is ignored: this role only turns the flag on and does not itself rebuild the
        // grid.
        m_showNew = true;
        return true;
    case RoleDeleteData:
        RemoveRecords(value.value<DataModels>());
        return true;
    case RoleUpdateView:
        UpdateView(value.value<std::vector<QString>>());
        return true;
    default:
        return false;
    }
}

} // namespace Kelvor::Brisken
