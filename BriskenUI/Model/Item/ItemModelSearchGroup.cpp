/*
 * Stores the header's title and refuses the casts to a search record by throwing, so a caller
 * can't test for the kind with a null check; GetType tells it.
 */
#include "BriskenUI/Model/Item/ItemModelSearchGroup.h"

#include "BriskenUI/Model/ItemCastError.h"

namespace Kelvor::Brisken {

ItemModelSearchGroup::ItemModelSearchGroup(QString const& name) : m_name(name)
{}

IItemModelSearchRecord* ItemModelSearchGroup::GetItemModelSearchRecord()
{
    ThrowItemCastError("ItemModelSearchGroup can not cast to IItemModelSearchRecord*");
}

IItemModelSearchRecord const* ItemModelSearchGroup::GetItemModelSearchRecord() const
{
    ThrowItemCastError("ItemModelSearchGroup can not cast to const IItemModelSearchRecord*");
}

} // namespace Kelvor::Brisken
