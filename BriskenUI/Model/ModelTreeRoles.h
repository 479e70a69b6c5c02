/*
 * Numbers the custom data roles of the tree model consecutively from just above Qt::UserRole,
 * clear of Qt's built-in roles.
 */
#pragma once

#include <Qt>

namespace Kelvor::Brisken {

enum ModelTreeRoles {
    TreeRoleItem = Qt::UserRole + 1,
    TreeRoleSectionName,
    TreeRoleIconSource,
    TreeRoleCurrent,
    TreeRoleDeactivated,
    TreeRoleEditable,
    TreeRoleContextActions,
    TreeRoleShowCount,
    TreeRoleRefreshNames,
    TreeRoleRename,
    TreeRoleEdit,
    TreeRoleAddTag,
    TreeRoleChildrenCount,
};

} // namespace Kelvor::Brisken
