/*
 * Refuses every cast of the empty row, which is neither a header nor a result. The casts throw
 * std::runtime_error and never return null, so callers have to check GetType first.
 */
#include "BriskenUI/Model/Item/ItemModelSearchEmpty.h"

#include "BriskenUI/Model/ItemCastError.h"

namespace Kelvor::Brisken {

IItemModelSearchGroup* ItemModelSearchEmpty::GetItemModelSearchGroup()
{
    // No return is needed after this call, as it is declared [[noreturn]].
    ThrowItemCastError("ItemModelSearchEmptyResult can not cast to IItemModelSearchGroup*");
}

IItemModelSearchGroup const* ItemModelSearchEmpty::GetItemModelSearchGroup() const
{
    ThrowItemCastError("ItemModelSearchEmptyResult can not cast to const IItemModelSearchGroup*");
}

IItemModelSearchRecord* ItemModelSearchEmpty::GetItemModelSearchRecord()
{
    ThrowItemCastError("ItemModelSearchEmptyResult can not cast to IItemModelSearchRecord*");
}

IItemModelSearchRecord const* ItemModelSearchEmpty::GetItemModelSearchRecord() const
{
    ThrowItemCastError("ItemModelSearchEmptyResult can not cast to IItemModelSearchRecord*");
}

} // namespace Kelvor::Brisken
