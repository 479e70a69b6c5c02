#pragma once

#include "SorventUtil/CompareType.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/PendingOperation.h"
#include "SorventUtil/UndoWidget.h"

#include "Crestal/ICrestal.h"

#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QGraphicsPixmapItem;

namespace Kelvor::Sorvent {

// The workspace with one photo open (or none): it shows the photo's current image in the scene and
// keeps the undo widgets and drawer handlers registered through it, all released when it goes.
class WorkspaceController : public IWorkspaceController {
public:
    // `core` may be null: the workspace without a photo.
    WorkspaceController(QGraphicsScene* scene, SP<Crestal::ICrestal> core, QString fileName);
    ~WorkspaceController() override;

    IPendingOperation& GetPendingOperation() override { return m_pending; }
    QGraphicsScene* GetScene() const override { return m_scene; }
    SP<Crestal::ICrestalDrawer> GetDrawer() const override;
    SP<Crestal::ICrestalDocument> GetDocument() const override;
    Crestal::ICrestalUndoBase* GetUndoEngine() const override;
    void RegisterUndoWidget(UndoWidget* widget) override;
    void UnregisterUndoWidget(UndoWidget* widget) override;
    void RegisterDrawerEventHandler(Crestal::IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(Crestal::IDrawerEventHandler* handler) override;
    void RegisterWorkspaceUser(IWorkspaceUser* user, Crestal::ICoreEventHandler* coreEvents) override;
    void UnregisterWorkspaceUser(IWorkspaceUser* user) override;
    QString GetFileName() const override { return m_fileName; }

    SP<Crestal::ICrestal> GetCore() const { return m_core; }
    // The workspace moved on to another photo: whoever still holds this controller sees no photo.
    void Close();
    // While the overlay compare is on the scene shows the photo as opened; while the side-by-side
    // compare is on the views show it as opened beside it as edited.
    void SetCompare(bool active, CompareType type);

private:
    class SceneUpdater;

    void ShowCurrentImage();
    void ShowInViews(QImage const& before, QImage const& after);
    void UpdateUndoWidgets();

    QGraphicsScene* m_scene;
    QGraphicsPixmapItem* m_item = nullptr;
    SP<Crestal::ICrestal> m_core;
    QString m_fileName;
    PendingOperation m_pending;
    std::vector<QPointer<UndoWidget>> m_undoWidgets;
    std::vector<Crestal::IDrawerEventHandler*> m_handlers;
    std::vector<std::pair<IWorkspaceUser*, Crestal::ICoreEventHandler*>> m_users;
    std::unique_ptr<SceneUpdater> m_updater;
    bool m_showOriginal = false;
    bool m_sideBySide = false;
};

} // namespace Kelvor::Sorvent
