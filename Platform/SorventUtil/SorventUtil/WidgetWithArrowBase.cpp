#include "SorventUtil/WidgetWithArrowBase.h"

#include "SorventUtil/TranslucentWindow.h"

#include "Quolm/Application.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace Kelvor::Sorvent {
namespace {

bool Has(int flags, Position position)
{
    return (flags & position) != 0;
}

// The middle of a rectangle, halves rounded down from its full size (QRect::center is a pixel short).
QPoint Middle(QRect const& area)
{
    return {area.left() + area.width() / 2, area.top() + area.height() / 2};
}

} // namespace

WidgetWithArrowBase::WidgetWithArrowBase(QWidget* parent) : QFrame(parent)
{
    if (!parent) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        TranslucentWindow::Apply(this);
        // A tip or balloon left on screen must not keep the program running once its window closed.
        setAttribute(Qt::WA_QuitOnClose, false);
    }
    UpdateArrowMargins();
}

void WidgetWithArrowBase::SetAnchorWidget(QWidget* anchor)
{
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    m_anchor = anchor;
    if (m_anchor)
        m_anchor->installEventFilter(this);
    UpdatePosition();
}

void WidgetWithArrowBase::SetOffset(QPoint const& offset)
{
    m_offset = offset;
    UpdatePosition();
}

void WidgetWithArrowBase::UpdatePositionSettings(PositionSettings settings)
{
    m_settings = settings;
    UpdateArrowMargins();
    UpdatePosition();
    update();
}

QPoint WidgetWithArrowBase::AnchorPoint() const
{
    auto const flags = m_settings.anchorPosition;
    auto const area = m_anchor->rect();
    int const x = Has(flags, POSITION_LEFT)    ? area.left()
                  : Has(flags, POSITION_RIGHT) ? area.right() + 1
                                               : Middle(area).x();
    int const y = Has(flags, POSITION_TOP)      ? area.top()
                  : Has(flags, POSITION_BOTTOM) ? area.bottom() + 1
                                                : Middle(area).y();
    auto const global = m_anchor->mapToGlobal(QPoint(x, y));
    return parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
}

QPoint WidgetWithArrowBase::ArrowTip() const
{
    auto const flags = m_settings.tipPosition;
    auto const area = rect();
    if (Has(flags, POSITION_TOP))
        return {Middle(area).x(), 0};
    if (Has(flags, POSITION_BOTTOM))
        return {Middle(area).x(), area.height()};
    if (Has(flags, POSITION_LEFT))
        return {0, Middle(area).y()};
    if (Has(flags, POSITION_RIGHT))
        return {area.width(), Middle(area).y()};
    return Middle(area);
}

QPoint WidgetWithArrowBase::TopLeftFor(QPoint anchorPoint) const
{
    auto const flags = m_settings.tipPosition;
    auto topLeft = anchorPoint - ArrowTip();
    // The offset slides along the arrow's edge and pushes away from the anchor.
    if (Has(flags, POSITION_TOP))
        topLeft += QPoint(m_offset.x(), m_offset.y());
    else if (Has(flags, POSITION_BOTTOM))
        topLeft += QPoint(m_offset.x(), -m_offset.y());
    else if (Has(flags, POSITION_LEFT))
        topLeft += QPoint(m_offset.x(), m_offset.y());
    else if (Has(flags, POSITION_RIGHT))
        topLeft += QPoint(-m_offset.x(), m_offset.y());
    return topLeft;
}

void WidgetWithArrowBase::UpdatePosition()
{
    if (!m_anchor)
        return;
    move(KeptInside(TopLeftFor(AnchorPoint())));
}

QRect WidgetWithArrowBase::Bounds() const
{
    if (parentWidget())
        return parentWidget()->rect();
    QPoint const anchor = m_anchor ? m_anchor->mapToGlobal(m_anchor->rect().center()) : pos();
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect bounds = screen ? screen->availableGeometry() : QRect();
    QWidget* main = App::Application::GetMainWindow();
    if (main && main != this && main->isVisible())
        bounds = bounds.isEmpty() ? main->frameGeometry() : bounds & main->frameGeometry();
    return bounds;
}

// A balloon that would stand partly outside its bounds slides back in; one larger than them keeps
// their top left corner.
QPoint WidgetWithArrowBase::KeptInside(QPoint topLeft) const
{
    QRect const bounds = Bounds();
    if (bounds.isEmpty())
        return topLeft;
    int const x = std::max(bounds.left(), std::min(topLeft.x(), bounds.right() + 1 - width()));
    int const y = std::max(bounds.top(), std::min(topLeft.y(), bounds.bottom() + 1 - height()));
    return {x, y};
}

void WidgetWithArrowBase::UpdateArrowMargins()
{
    auto const flags = m_settings.tipPosition;
    QMargins const before = contentsMargins();
    setContentsMargins(Has(flags, POSITION_LEFT) ? ARROW_SIZE : 0, Has(flags, POSITION_TOP) ? ARROW_SIZE : 0,
                       Has(flags, POSITION_RIGHT) ? ARROW_SIZE : 0, Has(flags, POSITION_BOTTOM) ? ARROW_SIZE : 0);
    // The arrow takes its room beside the body, never from the body's texts.
    QMargins const after = contentsMargins();
    resize(width() + after.left() + after.right() - before.left() - before.right(),
           height() + after.top() + after.bottom() - before.top() - before.bottom());
}

bool WidgetWithArrowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anchor) {
        auto const type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            UpdatePosition();
    }
    return QFrame::eventFilter(watched, event);
}

QPainterPath WidgetWithArrowBase::ArrowPath() const
{
    QPainterPath arrow;
    auto const tip = ArrowTip();
    auto const flags = m_settings.tipPosition;
    if (tip == Middle(rect()))
        return arrow;
    bool const vertical = Has(flags, POSITION_TOP) || Has(flags, POSITION_BOTTOM);
    int const depth = (Has(flags, POSITION_TOP) || Has(flags, POSITION_LEFT)) ? ARROW_SIZE : -ARROW_SIZE;
    arrow.moveTo(tip);
    if (vertical) {
        arrow.lineTo(tip + QPoint(-ARROW_SIZE, depth));
        arrow.lineTo(tip + QPoint(ARROW_SIZE, depth));
    } else {
        arrow.lineTo(tip + QPoint(depth, -ARROW_SIZE));
        arrow.lineTo(tip + QPoint(depth, ARROW_SIZE));
    }
    arrow.closeSubpath();
    return arrow;
}

void WidgetWithArrowBase::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A window of its own is see-through round its arrow, so its body is painted here.
        if (testAttribute(Qt::WA_TranslucentBackground))
            painter.fillRect(contentsRect(), palette().window());
        painter.fillPath(ArrowPath(), palette().window());
    }
    QFrame::paintEvent(event);
}

void WidgetWithArrowBase::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    UpdatePosition();
}

void WidgetWithArrowBase::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdatePosition();
}

} // namespace Kelvor::Sorvent
