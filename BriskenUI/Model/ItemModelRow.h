#pragma once

#include "BriskenUI/Model/IItemModelRow.h"

namespace Kelvor::Brisken {

// A row of up to N tiles; the record pointers are not owned.
class ItemModelRow : public IItemModelRow {
public:
    ItemModelRow(int groupIndex, std::vector<DataModel*>&& tiles);

    Type GetType() const override { return Row; }
    std::size_t GetCount() const override { return m_tiles.size(); }
    int GetGroupIndex() const override { return m_groupIndex; }
    bool CheckType(Type type) const override { return (type & Row) != 0; }
    IItemModelGroup* GetItemModelGroup() override;
    IItemModelGroup const* GetItemModelGroup() const override;
    IItemModelRow* GetItemModelRow() override { return this; }
    IItemModelRow const* GetItemModelRow() const override { return this; }

    std::vector<DataModel*> const& GetAllData() const override { return m_tiles; }
    DataModel const* GetData(std::size_t index) const override { return m_tiles[index]; }
    DataModel* GetData(std::size_t index) override { return m_tiles[index]; }
    void SetData(std::size_t index, DataModel const& data) override { *m_tiles[index] = data; }
    std::vector<bool> const& GetSelectedIndices() const override { return m_selectedIndices; }
    void SetSelectedIndices(std::vector<bool>&& flags) override { m_selectedIndices = std::move(flags); }

private:
    std::vector<DataModel*> m_tiles;
    int m_groupIndex;
    std::vector<bool> m_selectedIndices;
};

} // namespace Kelvor::Brisken
