/*
 * Lets the user move and resize a crop rectangle drawn in the view's scene, where scene units are
 * taken as image pixels. Activate starts with the whole image and filters the viewport's mouse
 * events: a left press picks the edges, moves go through DragTo, and a release ends the drag.
 * m_area holds the current rectangle, clipped to the image, and ShowArea copies it to the frame
 * item. Deactivate takes the frame and the filter away again.
 */
#include "SorventUtil/DrawingToolCropBase.h"

#include "SorventUtil/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/ThemePalette.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPen>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cmath>

namespace Kelvor::Sorvent {

namespace {

double const GRIP_PIXELS = 8.0;

} // namespace

DrawingToolCropBase::DrawingToolCropBase(QGraphicsView& view, SP<Crestal::ICrestalDrawer> drawer)
    : m_view(view), m_drawer(std::move(drawer))
{
    using Util::ObjectsConnector;
    namespace Id = SorventCropBase::IObjectsConnectorID;
    ObjectsConnector::registerEmitter(Id::CROP_AREA_CHANGED, this, SIGNAL(cropAreaChanged(const QRect&)), false);
    ObjectsConnector::registerReceiver(Id::CROP_AREA_CHANGED, this, SLOT(OnCropAreaChanged(const QRect&)), false);
    ObjectsConnector::registerReceiver(Id::CROP_APPLY, this, SLOT(OnApplyCrop()), false);
}

DrawingToolCropBase::~DrawingToolCropBase()
{
    delete m_frame;
}

void DrawingToolCropBase::Activate()
{
    m_active = true;
    m_area = ImageRect();
    if (m_view.scene()) {
        // Pen width 0 is cosmetic in Qt: the line stays one pixel wide whatever the zoom.
        m_frame =
            m_view.scene()->addRect(QRectF(m_area), QPen(App::ThemeColor(App::ThemeRole::CropFrame), 0, Qt::DashLine));
        m_frame->setZValue(1);
    }
    m_view.viewport()->installEventFilter(this);
    m_view.viewport()->setCursor(m_cursor);
}

void DrawingToolCropBase::Deactivate()
{
    m_active = false;
    m_view.viewport()->removeEventFilter(this);
    m_view.viewport()->unsetCursor();
    delete m_frame;
    // Cleared because the destructor deletes the frame too and ShowArea tests it.
    m_frame = nullptr;
}

void DrawingToolCropBase::OnCropAreaChanged(const QRect& area)
{
    // An area from outside is clipped and shown but not announced, which would send it round
    // again.
    m_area = area.intersected(ImageRect());
    ShowArea();
}

void DrawingToolCropBase::OnApplyCrop()
{
    // The apply signal stays registered after Deactivate, so an inactive tool has to ignore it.
    if (!m_active)
        return;
    try {
        DoCropImpl();
    } catch (...) {
        LOG(WARNING) << "Crop failed: " << boost::current_exception_diagnostic_information();
    }
}

QRect DrawingToolCropBase::ImageRect() const
{
    auto const info = m_drawer ? m_drawer->GetFrameInfo(-1) : Conf::FrameInfo();
    return QRect(0, 0, static_cast<int>(info.width), static_cast<int>(info.height));
}

void DrawingToolCropBase::ShowArea()
{
    if (m_frame)
        m_frame->setRect(QRectF(m_area));
}

int DrawingToolCropBase::EdgesAt(QPointF const& point) const
{
    // The grip is 8 screen pixels, turned into image pixels by the zoom: 16 at zoom 0.5, 4 at zoom
    // 2. The floor of 0.01 avoids a division by zero.
    double const grip = GRIP_PIXELS / std::max(0.01, m_view.transform().m11());
    QRectF const area(m_area);
    int edges = None;
    // Edges are flags: near the top left corner the result is Left | Top, that is 3, and DragTo
    // moves both sides.
    if (std::abs(point.x() - area.left()) < grip)
        edges |= Left;
    if (std::abs(point.x() - area.right()) < grip)
        edges |= Right;
    if (std::abs(point.y() - area.top()) < grip)
        edges |= Top;
    if (std::abs(point.y() - area.bottom()) < grip)
        edges |= Bottom;
    if (edges == None && area.contains(point))
        edges = Move;
    return edges;
}

void DrawingToolCropBase::DragTo(QPointF const& point)
{
    QPoint const delta = (point - m_dragStart).toPoint();
    // Working from the area at the press, not the last one, keeps rounding from adding up. A frame
    // 100 wide at the left image border, moved by -30, is clipped to 70 and gets its width back
    // when the pointer returns in the same drag.
    QRect area = m_areaAtDragStart;
    if (m_dragEdges == Move) {
        area.translate(delta);
    } else {
        if (m_dragEdges & Left)
            area.setLeft(area.left() + delta.x());
        if (m_dragEdges & Right)
            area.setRight(area.right() + delta.x());
        if (m_dragEdges & Top)
            area.setTop(area.top() + delta.y());
        if (m_dragEdges & Bottom)
            area.setBottom(area.bottom() + delta.y());
    }
    area = area.normalized().intersected(ImageRect());
    if (area.isEmpty() || area == m_area)
        return;
    m_area = area;
    ShowArea();
    emit cropAreaChanged(m_area);
}

bool DrawingToolCropBase::eventFilter(QObject* watched, QEvent* event)
{
    auto const type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    QPointF const point = m_view.mapToScene(mouse->pos());
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragEdges = EdgesAt(point);
        m_dragStart = point;
        m_areaAtDragStart = m_area;
        // A press that grips nothing is left to the view's own handling.
        return m_dragEdges != None;
    }
    if (type == QEvent::MouseMove && m_dragEdges != None) {
        DragTo(point);
        return true;
    }
    if (type == QEvent::MouseButtonRelease)
        m_dragEdges = None;
    return QObject::eventFilter(watched, event);
}

} // namespace Kelvor::Sorvent
