#pragma once

#include <QMetaType>

#include <Qt>

namespace Kelvor::Brisken {

// Item-data roles of the tile-grid model; whole-model roles are asked on the invalid index.
enum ModelPreviewRoles : int {
    RoleItemType = Qt::UserRole,
    RoleAllDataWithLost = Qt::UserRole + 1,
    RoleAllData = Qt::UserRole + 2,
    RoleItemRow = Qt::UserRole + 3,
    RoleItemGroup = Qt::UserRole + 4,
    RoleCount = Qt::UserRole + 5,
    RoleTotalCount = Qt::UserRole + 6,
    RoleTileCount = Qt::UserRole + 7,
    RoleGroupName = Qt::UserRole + 8,
    RoleGroupData = Qt::UserRole + 9,
    RoleModelId = Qt::UserRole + 10,
    RoleCameraModel = Qt::UserRole + 11,
    RoleSelectItem = Qt::UserRole + 12,
    RoleUnselectItem = Qt::UserRole + 13,
    RoleUnselectBatch = Qt::UserRole + 14,
    RoleSelectBatch = Qt::UserRole + 15,
    RoleSelectGroup = Qt::UserRole + 16,
    RoleSelectAll = Qt::UserRole + 17,
    RoleUnselectAll = Qt::UserRole + 18,
    RoleUnselectGroup = Qt::UserRole + 19,
    RoleSelectedExistingData = Qt::UserRole + 20,
    RoleSelectedGroupsData = Qt::UserRole + 21,
    RoleSelectedDataWithLost = Qt::UserRole + 22,
    RoleSelectedIds = Qt::UserRole + 23,
    RoleSelectedIndices = Qt::UserRole + 24,
    RoleGroupSelected = Qt::UserRole + 25,
    RoleGroupSelectable = Qt::UserRole + 26,
    RoleSelectedCount = Qt::UserRole + 27,
    RoleLostData = Qt::UserRole + 28,
    RoleSortCommand = Qt::UserRole + 29,
    RoleRename = Qt::UserRole + 30,
    RoleUpdateData = Qt::UserRole + 32,
    RoleRefresh = Qt::UserRole + 33,
    RoleIsNewAlbum = Qt::UserRole + 34,
    RoleShowNew = Qt::UserRole + 35,
    RoleDeleteData = Qt::UserRole + 36,
    RoleUpdateView = Qt::UserRole + 37,
};

// True for the selection reasons 268 to 275.
bool IsSelectChangeGroup(ModelPreviewRoles role);
// True for the selection reasons that come from the user, not from a batch by identifiers.
bool IsUserSelectGroup(ModelPreviewRoles role);

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::ModelPreviewRoles)
