/*
 * Gives access to a run of neighbouring records by their index within the row. Reads go through
 * the store, which turns a compact record into an item, an id or a missing-file answer; writes go
 * back into the same record, so the group's list changes with them.
 */
#pragma once

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/TileRecord.h"

namespace Kelvor::Brisken {

// A row of up to N tiles: a run of records of one group of the grid, which it does not own.
class ItemModelRow : public IItemModelRow {
public:
    ItemModelRow(int groupIndex, TileRecordStore& store, TileRecord* first, std::size_t count);

    Type GetType() const override { return Row; }
    std::size_t GetCount() const override { return m_count; }
    int GetGroupIndex() const override { return m_groupIndex; }
    // Tests one bit: Row (1) matches, while Group (2) and WithPlace (8) don't.
    bool CheckType(Type type) const override { return (type & Row) != 0; }
    IItemModelGroup* GetItemModelGroup() override;
    IItemModelGroup const* GetItemModelGroup() const override;
    IItemModelRow* GetItemModelRow() override { return this; }
    IItemModelRow const* GetItemModelRow() const override { return this; }

    // The index isn't checked here or in the methods below; it must be less than GetCount().
    DataModel GetData(std::size_t index) const override { return m_store.Item(m_first[index]); }
    QString GetId(std::size_t index) const override { return m_store.Id(m_first[index]); }
    ItemType GetItemType(std::size_t index) const override { return static_cast<ItemType>(m_first[index].type); }
    bool HasId(std::size_t index, QString const& id) const override { return m_store.HasId(m_first[index], id); }
    TileRecord const& GetRecord(std::size_t index) const override { return m_first[index]; }
    bool IsLost(std::size_t index) const override { return m_store.IsLost(m_first[index]); }
    void SetData(std::size_t index, DataModel const& data) override { m_first[index] = m_store.Keep(data); }
    // Empty until SetSelectedIndices is called, so its size need not equal the tile count.
    std::vector<bool> const& GetSelectedIndices() const override { return m_selectedIndices; }
    void SetSelectedIndices(std::vector<bool>&& flags) override { m_selectedIndices = std::move(flags); }
    void SetGroupIndex(int groupIndex) override { m_groupIndex = groupIndex; }

private:
    TileRecordStore& m_store;
    // Points into the group's list, which must not move its records while the row lives.
    TileRecord* m_first;
    std::size_t m_count;
    int m_groupIndex;
    std::vector<bool> m_selectedIndices;
};

} // namespace Kelvor::Brisken
