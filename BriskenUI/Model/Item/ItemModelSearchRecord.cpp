/*
 * Takes over one search result and refuses the casts to a group header by throwing.
 */
#include "BriskenUI/Model/Item/ItemModelSearchRecord.h"

#include "BriskenUI/Model/ItemCastError.h"

namespace Kelvor::Brisken {

// The result is moved in, so the caller's record must not be relied on afterwards.
ItemModelSearchRecord::ItemModelSearchRecord(SearchInfoRecord&& record) : m_record(std::move(record))
{}

IItemModelSearchGroup* ItemModelSearchRecord::GetItemModelSearchGroup()
{
    ThrowItemCastError("ItemModelSearchRecord can not cast to IItemModelSearchGroup*");
}

IItemModelSearchGroup const* ItemModelSearchRecord::GetItemModelSearchGroup() const
{
    ThrowItemCastError("ItemModelSearchRecord can not cast to const IItemModelSearchGroup*");
}

} // namespace Kelvor::Brisken
