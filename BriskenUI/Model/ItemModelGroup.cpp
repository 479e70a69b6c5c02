/*
 * Builds a header from values its creator has worked out and refuses the casts to a tile row.
 */
#include "BriskenUI/Model/ItemModelGroup.h"

#include "BriskenUI/Model/ItemCastError.h"

namespace Kelvor::Brisken {

ItemModelGroup::ItemModelGroup(QString const& name, int groupIndex, int groupRowIndex, std::size_t count,
                               IItemModelPreview::Type type)
    : m_type(type), m_name(name), m_groupIndex(groupIndex), m_groupRowIndex(groupRowIndex), m_count(count)
{}

bool ItemModelGroup::CheckType(Type type) const
{
    // The mask has the bits 2, 4 and 8, so Group (2) and WithPlace (8) match and Row (1) doesn't.
    // The header's own type plays no part.
    return (type & 14) != 0;
}

IItemModelRow* ItemModelGroup::GetItemModelRow()
{
    ThrowItemCastError("ItemModelGroup can not cast to IItemModelRow*");
}

IItemModelRow const* ItemModelGroup::GetItemModelRow() const
{
    ThrowItemCastError("ItemModelGroup can not cast to const IItemModelRow*");
}

} // namespace Kelvor::Brisken
