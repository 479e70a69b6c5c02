#pragma once

#include "Crestal/ICoreEventHandler.h"
#include "Crestal/ICrestalDocument.h"
#include "Crestal/ICrestalDrawer.h"
#include "Crestal/ICrestalUndoBase.h"
#include "Crestal/IDrawerEventHandler.h"

#include <QString>

class QGraphicsScene;

namespace Kelvor::Sorvent {

class IPendingOperation;
class IWorkspaceUser;
class UndoWidget;

// The workspace with the photo it has open. Every call runs on the GUI thread. Without an open photo
// the drawer and the document are null and the file name is empty.
class IWorkspaceController {
public:
    virtual ~IWorkspaceController() = default;

    virtual IPendingOperation& GetPendingOperation() = 0;
    virtual QGraphicsScene* GetScene() const = 0;
    virtual SP<Crestal::ICrestalDrawer> GetDrawer() const = 0;
    virtual SP<Crestal::ICrestalDocument> GetDocument() const = 0;
    virtual Crestal::ICrestalUndoBase* GetUndoEngine() const = 0;
    // The widget follows the open photo's edit history until it is unregistered.
    virtual void RegisterUndoWidget(UndoWidget* widget) = 0;
    virtual void UnregisterUndoWidget(UndoWidget* widget) = 0;
    // The handler gets the drawer's events on the GUI thread (DrawerEventHandlerUI).
    virtual void RegisterDrawerEventHandler(Crestal::IDrawerEventHandler* handler) = 0;
    virtual void UnregisterDrawerEventHandler(Crestal::IDrawerEventHandler* handler) = 0;
    // The user follows this workspace until it is unregistered or the workspace moves on; meanwhile
    // `coreEvents`, when given, gets the open photo's core events.
    virtual void RegisterWorkspaceUser(IWorkspaceUser* user, Crestal::ICoreEventHandler* coreEvents) = 0;
    virtual void UnregisterWorkspaceUser(IWorkspaceUser* user) = 0;
    // The path of the open photo as it was opened.
    virtual QString GetFileName() const = 0;
};

} // namespace Kelvor::Sorvent
