/*
 * Keeps what the grid needs to show one group header and find its records, plus its selection
 * state; the records themselves stay outside.
 */
#pragma once

#include "BriskenUI/Model/IItemModelGroup.h"

namespace Kelvor::Brisken {

// A group header: title, its own model row, its ordinal and its record count.
class ItemModelGroup : public IItemModelGroup {
public:
    // The two indices differ: if the first group fills two tile rows, the second header has
    // groupIndex 3 (after rows 0 to 2) and groupRowIndex 1.
    ItemModelGroup(QString const& name, int groupIndex, int groupRowIndex, std::size_t count,
                   IItemModelPreview::Type type);

    Type GetType() const override { return m_type; }
    std::size_t GetCount() const override { return m_count; }
    int GetGroupIndex() const override { return m_groupIndex; }
    bool CheckType(Type type) const override;
    IItemModelGroup* GetItemModelGroup() override { return this; }
    IItemModelGroup const* GetItemModelGroup() const override { return this; }
    IItemModelRow* GetItemModelRow() override;
    IItemModelRow const* GetItemModelRow() const override;

    QString const& GetGroupName() const override { return m_name; }
    int GetGroupRowIndex() const override { return m_groupRowIndex; }
    bool IsSelected() const override { return m_selected; }
    void SetSelected(bool selected) override { m_selected = selected; }
    bool IsSelectable() const override { return m_selectable; }
    void SetSelectable(bool selectable) override { m_selectable = selectable; }

private:
    Type m_type;
    QString m_name;
    // Has no setter, unlike that of a tile row: a header that moves has to be built anew.
    int m_groupIndex;
    int m_groupRowIndex;
    std::size_t m_count;
    bool m_selected = false;
    // A new header can't be selected until SetSelectable allows it; SetSelected doesn't check this
    // flag.
    bool m_selectable = false;
};

} // namespace Kelvor::Brisken
