/*
 * Ties a row to its run of records and refuses the casts to a group header.
 */
#include "BriskenUI/Model/ItemModelRow.h"

#include "BriskenUI/Model/ItemCastError.h"

namespace Kelvor::Brisken {

// No record is copied: the store and the run must both outlive the row.
ItemModelRow::ItemModelRow(int groupIndex, TileRecordStore& store, TileRecord* first, std::size_t count)
    : m_store(store), m_first(first), m_count(count), m_groupIndex(groupIndex)
{}

IItemModelGroup* ItemModelRow::GetItemModelGroup()
{
    ThrowItemCastError("ItemModelRow can not cast to IItemModelGroup*");
}

IItemModelGroup const* ItemModelRow::GetItemModelGroup() const
{
    ThrowItemCastError("ItemModelRow can not cast to const IItemModelGroup*");
}

} // namespace Kelvor::Brisken
