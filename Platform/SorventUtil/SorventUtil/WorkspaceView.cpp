/*
 * Shows the workspace's scene either fitted (m_zoom is 0) or at a fixed percentage that can be
 * dragged by hand. A new controller brings its scene and resets the view to fitted; resizing fits
 * again only in the fitted state. The side-by-side pane lies over the view as a separate widget,
 * so showing or hiding it leaves the zoom and scroll alone.
 */
#include "SorventUtil/WorkspaceView.h"

#include "SorventUtil/DragTipController.h"
#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/SideBySidePane.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/ThemePalette.h"

#include <QGraphicsScene>
#include <QScrollBar>

namespace Kelvor::Sorvent {

WorkspaceView::WorkspaceView(QWidget* parent) : QGraphicsView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setBackgroundBrush(App::ThemeColor(App::ThemeRole::ViewerBackground));
    Util::ObjectsConnector::registerReceiver(SorventInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                             SLOT(OnSetWorkspaceFocus(bool)), false);
}

void WorkspaceView::OnSetWorkspaceFocus(bool focus)
{
    if (focus)
        setFocus(Qt::OtherFocusReason);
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
    // An expired controller leaves the present scene in place. The zoom is reset either way, and
    // after setScene, so that the fit measures the new scene.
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
    // scale() multiplies onto the present transform: without the reset, 200 after 150 would show
    // the photo at 300%.
    resetTransform();
    scale(m_zoom / 100.0, m_zoom / 100.0);
    setDragMode(QGraphicsView::ScrollHandDrag);
    if (m_dragTip)
        m_dragTip->ShowHandTip(true);
}

int WorkspaceView::GetShownZoom() const
{
    // The transform holds the real factor even when fitted: 0.333 gives 33, while GetZoom says 0.
    return qRound(transform().m11() * 100.0);
}

QPoint WorkspaceView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void WorkspaceView::SetScrollPosition(QPoint const& position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void WorkspaceView::FitIfUnzoomed()
{
    if (m_zoom == 0)
        Fit();
}

void WorkspaceView::ShowSideBySide(QImage const& before, QImage const& after)
{
    if (!m_sideBySide)
        m_sideBySide = new SideBySidePane(backgroundBrush().color(), this);
    m_sideBySide->SetPictures(before, after);
    m_sideBySide->setGeometry(rect());
    m_sideBySide->raise();
    m_sideBySide->show();
}

void WorkspaceView::HideSideBySide()
{
    if (!m_sideBySide)
        return;
    m_sideBySide->hide();
    m_sideBySide->SetPictures(QImage(), QImage());
}

bool WorkspaceView::IsSideBySideShown() const
{
    // isHidden, unlike isVisible, does not depend on whether the window around the view is itself
    // shown.
    return m_sideBySide && !m_sideBySide->isHidden();
}

void WorkspaceView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // No layout manages the pane, so it is resized by hand.
    if (m_sideBySide)
        m_sideBySide->setGeometry(rect());
    FitIfUnzoomed();
}

void WorkspaceView::Fit()
{
    // With no scene or an empty one the scale stays at 1, and GetShownZoom answers 100.
    resetTransform();
    if (scene() && !scene()->sceneRect().isEmpty())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

} // namespace Kelvor::Sorvent
