#include "SorventUtil/WorkspaceView.h"

#include "SorventUtil/DragTipController.h"
#include "SorventUtil/IWorkspaceController.h"

#include <QGraphicsScene>

namespace Kelvor::Sorvent {

WorkspaceView::WorkspaceView(QWidget* parent) : QGraphicsView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QColor(30, 30, 30));
}

WorkspaceView::~WorkspaceView() = default;

void WorkspaceView::Initialize(std::weak_ptr<IPaintTool> drawingTools)
{
    m_drawingTools = std::move(drawingTools);
}

void WorkspaceView::SetDragTipController(std::unique_ptr<DragTipController> controller)
{
    m_dragTip = std::move(controller);
}

void WorkspaceView::SetWorkspaceController(std::weak_ptr<IWorkspaceController> const& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    if (auto live = controller.lock())
        setScene(live->GetScene());
    SetZoom(0);
}

void WorkspaceView::SetZoom(int percent)
{
    m_zoom = percent < 0 ? 0 : percent;
    if (m_zoom == 0) {
        Fit();
        setDragMode(QGraphicsView::NoDrag);
        return;
    }
    resetTransform();
    scale(m_zoom / 100.0, m_zoom / 100.0);
    setDragMode(QGraphicsView::ScrollHandDrag);
    if (m_dragTip)
        m_dragTip->ShowHandTip(true);
}

void WorkspaceView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_zoom == 0)
        Fit();
}

void WorkspaceView::Fit()
{
    resetTransform();
    if (scene() && !scene()->sceneRect().isEmpty())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

} // namespace Kelvor::Sorvent
