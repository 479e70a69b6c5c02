#pragma once

#include "SorventUtil/IWorkspaceUser.h"

#include <QList>
#include <QString>

class QAction;
class QMenu;

namespace Kelvor::Sorvent {

enum class MenuActionType : int {
    File = 0,
    Edit = 1,
    View = 2,
};

// A window that hosts the workspace and hands its controller to the parts that follow it.
class IWorkspaceWindow : public virtual IWorkspaceUser {
public:
    ~IWorkspaceWindow() override = default;

    virtual bool DiscardUnsavedChanges() = 0;
    virtual QAction* GetAction(MenuActionType type) const = 0;
    virtual QList<QAction*> GetActions(MenuActionType type) const = 0;
    virtual void AddAction(MenuActionType type, QAction* action) = 0;
    virtual void AddWorkspaceUser(IWorkspaceUser* user) = 0;
    virtual void EditMainMenuSetup(QMenu* menu) = 0;
    virtual void EditContextMenuSetup(QMenu* menu) = 0;
    virtual QList<QString> GetLoadedPlugins() const = 0;
};

} // namespace Kelvor::Sorvent
