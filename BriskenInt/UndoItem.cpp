/*
 * Matches by mapped target, so a place or person fits a step whose target is None.
 */
#include "BriskenInt/UndoItem.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

bool UndoItem::IsSameTarget(ItemType type) const
{
    return GetUndoTarget(type) == target;
}

} // namespace Kelvor::Brisken
