#include "SorventUtil/WorkspaceController.h"

#include "SorventUtil/DrawerEventHandlerUI.h"
#include "SorventUtil/FrameImage.h"
#include "SorventUtil/IWorkspaceUser.h"
#include "SorventUtil/WorkspaceView.h"

#include "Crestal/ICoreEventHandler.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace Kelvor::Sorvent {

namespace {

// The largest screen in device pixels: a photo is never shown larger, even full screen.
QSize ScreenSize()
{
    QSize largest;
    for (auto const* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
    return largest;
}

// The photo is shown from an image at the screen's size; its frame stays whole for the edits and the save.
QImage LayerImage(Crestal::ICrestalDrawer const& drawer, int layer)
{
    auto const frame = drawer.GetFrame(layer);
    return frame ? FrameToImage(*frame, ScreenSize()) : QImage();
}

} // namespace

// Repaints the scene and the undo buttons whenever the drawer changes.
class WorkspaceController::SceneUpdater : public DrawerEventHandlerUI {
public:
    explicit SceneUpdater(WorkspaceController& owner) : m_owner(owner) {}

protected:
    void HandleFrameInternal(DrawerEventFrame const&) override { m_owner.ShowCurrentImage(); }
    void HandleUndoInternal() override { m_owner.UpdateUndoWidgets(); }

private:
    WorkspaceController& m_owner;
};

WorkspaceController::WorkspaceController(QGraphicsScene* scene, SP<Crestal::ICrestal> core, QString fileName)
    : m_scene(scene), m_core(std::move(core)), m_fileName(m_core ? std::move(fileName) : QString())
{
    if (m_scene) {
        m_item = m_scene->addPixmap(QPixmap());
        m_item->setTransformationMode(Qt::SmoothTransformation);
    }
    if (m_core) {
        m_updater = std::make_unique<SceneUpdater>(*this);
        m_core->GetDrawer()->RegisterEventHandler(m_updater.get());
    }
    ShowCurrentImage();
}

WorkspaceController::~WorkspaceController()
{
    Close();
}

void WorkspaceController::Close()
{
    if (m_item) {
        ShowInViews(QImage(), QImage());
        delete m_item;
        m_item = nullptr;
    }
    m_fileName.clear();
    for (auto const& widget : m_undoWidgets)
        if (widget)
            widget->SetUndoEngine({});
    m_undoWidgets.clear();
    if (!m_core)
        return;
    while (!m_users.empty())
        UnregisterWorkspaceUser(m_users.back().first);
    auto drawer = m_core->GetDrawer();
    for (auto* handler : m_handlers)
        drawer->UnregisterEventHandler(handler);
    m_handlers.clear();
    drawer->UnregisterEventHandler(m_updater.get());
    m_core.reset();
}

SP<Crestal::ICrestalDrawer> WorkspaceController::GetDrawer() const
{
    return m_core ? m_core->GetDrawer() : SP<Crestal::ICrestalDrawer>();
}

SP<Crestal::ICrestalDocument> WorkspaceController::GetDocument() const
{
    return m_core ? m_core->GetDocument() : SP<Crestal::ICrestalDocument>();
}

Crestal::ICrestalUndoBase* WorkspaceController::GetUndoEngine() const
{
    return m_core ? &m_core->GetDrawer()->GetUndo() : nullptr;
}

void WorkspaceController::RegisterUndoWidget(UndoWidget* widget)
{
    if (!widget)
        return;
    m_undoWidgets.emplace_back(widget);
    auto* engine = GetUndoEngine();
    if (!engine) {
        widget->SetUndoEngine({});
        return;
    }
    widget->SetUndoEngine({[engine] { return engine->CanUndo(); }, [engine] { return engine->CanRedo(); },
                           [engine] { engine->Undo(); }, [engine] { engine->Redo(); }});
}

void WorkspaceController::UnregisterUndoWidget(UndoWidget* widget)
{
    auto found = std::find(m_undoWidgets.begin(), m_undoWidgets.end(), widget);
    if (found == m_undoWidgets.end())
        return;
    if (*found)
        (*found)->SetUndoEngine({});
    m_undoWidgets.erase(found);
}

void WorkspaceController::RegisterDrawerEventHandler(Crestal::IDrawerEventHandler* handler)
{
    if (!m_core || !handler || std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
        return;
    m_handlers.push_back(handler);
    m_core->GetDrawer()->RegisterEventHandler(handler);
}

void WorkspaceController::UnregisterDrawerEventHandler(Crestal::IDrawerEventHandler* handler)
{
    auto found = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (found == m_handlers.end())
        return;
    m_handlers.erase(found);
    m_core->GetDrawer()->UnregisterEventHandler(handler);
}

void WorkspaceController::SetCompare(bool active, CompareType type)
{
    // Each kind ends only with its own announcement.
    if (type == CompareType::Overlay)
        m_showOriginal = active;
    else
        m_sideBySide = active;
    ShowCurrentImage();
}

void WorkspaceController::ShowCurrentImage()
{
    if (!m_item)
        return;
    if (!m_core) {
        m_item->setPixmap(QPixmap());
        m_scene->setSceneRect(QRectF());
        ShowInViews(QImage(), QImage());
        return;
    }
    auto const drawer = m_core->GetDrawer();
    QImage const shown = LayerImage(*drawer, m_showOriginal ? 0 : -1);
    m_item->setPixmap(QPixmap::fromImage(shown));
    // The scene keeps the photo's own pixels, whatever the size it is shown from.
    auto const width = drawer->GetFrameInfo(m_showOriginal ? 0 : -1).width;
    m_item->setScale(shown.width() > 0 && width > 0 ? double(width) / shown.width() : 1.0);
    m_scene->setSceneRect(m_item->sceneBoundingRect());
    if (m_sideBySide)
        ShowInViews(LayerImage(*drawer, 0), shown);
    else
        ShowInViews(QImage(), QImage());
    UpdateUndoWidgets();
}

// Null pictures end the side-by-side compare. A workspace view keeps its zoom; any other view fits the photo.
void WorkspaceController::ShowInViews(QImage const& before, QImage const& after)
{
    for (auto* view : m_scene->views()) {
        auto* workspaceView = qobject_cast<WorkspaceView*>(view);
        if (!workspaceView) {
            view->fitInView(m_item, Qt::KeepAspectRatio);
            continue;
        }
        workspaceView->FitIfUnzoomed();
        if (before.isNull() && after.isNull())
            workspaceView->HideSideBySide();
        else
            workspaceView->ShowSideBySide(before, after);
    }
}

void WorkspaceController::UpdateUndoWidgets()
{
    for (auto const& widget : m_undoWidgets)
        if (widget)
            widget->UpdateState();
}

void WorkspaceController::RegisterWorkspaceUser(IWorkspaceUser* user, Crestal::ICoreEventHandler* coreEvents)
{
    auto const same = [user](auto const& entry) { return entry.first == user; };
    if (!user || !m_core || std::any_of(m_users.begin(), m_users.end(), same))
        return;
    m_users.emplace_back(user, coreEvents);
    if (coreEvents)
        m_core->RegisterCoreEventHandler(coreEvents);
}

void WorkspaceController::UnregisterWorkspaceUser(IWorkspaceUser* user)
{
    auto found =
        std::find_if(m_users.begin(), m_users.end(), [user](auto const& entry) { return entry.first == user; });
    if (found == m_users.end())
        return;
    if (found->second)
        m_core->UnregisterCoreEventHandler(found->second);
    m_users.erase(found);
}

} // namespace Kelvor::Sorvent
