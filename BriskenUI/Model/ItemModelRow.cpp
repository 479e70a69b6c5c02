#include "BriskenUI/Model/ItemModelRow.h"

#include "BriskenUI/Model/ItemCastError.h"

namespace Kelvor::Brisken {

ItemModelRow::ItemModelRow(int groupIndex, std::vector<DataModel*>&& tiles)
    : m_tiles(std::move(tiles)), m_groupIndex(groupIndex)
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
