/*
 * Recognises selection roles by their numeric range, so any role numbered within it counts as a
 * selection change.
 */
#include "BriskenUI/Model/ModelPreviewRoles.h"

namespace Kelvor::Brisken {

bool IsSelectChangeGroup(ModelPreviewRoles role)
{
    return role >= RoleSelectItem && role <= RoleUnselectGroup;
}

bool IsUserSelectGroup(ModelPreviewRoles role)
{
    return IsSelectChangeGroup(role) && role != RoleUnselectBatch && role != RoleSelectBatch;
}

} // namespace Kelvor::Brisken
