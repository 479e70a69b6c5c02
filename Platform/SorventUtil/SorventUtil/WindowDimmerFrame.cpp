#include "SorventUtil/WindowDimmerFrame.h"

#include <QEvent>
#include <QPainter>

namespace Kelvor::Sorvent {

WindowDimmerFrame::WindowDimmerFrame(QWidget* parent, ColorsConfig const& colors, WidgetsConfig const& widgets)
    : QFrame(parent), m_colors(colors), m_widgets(widgets)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        parent->installEventFilter(this);
    FitParent();
    show();
    raise();
    if (m_widgets.balloon && m_widgets.balloon->parentWidget() == parent)
        m_widgets.balloon->raise();
}

void WindowDimmerFrame::FitParent()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

bool WindowDimmerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FitParent();
    return QFrame::eventFilter(watched, event);
}

void WindowDimmerFrame::paintEvent(QPaintEvent*)
{
    auto* reference = parentWidget();
    QRegion clear;
    for (auto const& item : m_widgets.lit)
        if (item)
            clear += item->GetRectInParentCoords(reference);
    QRegion highlighted;
    for (auto const& item : m_widgets.highlighted)
        if (item)
            highlighted += item->GetRectInParentCoords(reference);

    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - clear);
    painter.fillRect(rect(), m_colors.background);
    painter.setClipping(false);
    for (auto const& area : clear)
        painter.fillRect(area, m_colors.lit);
    if (m_colors.highlightWidth > 0) {
        QPen pen(m_colors.highlight, m_colors.highlightWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        int const half = m_colors.highlightWidth / 2;
        for (auto const& area : highlighted)
            painter.drawRect(area.adjusted(half, half, -half, -half));
    }
}

} // namespace Kelvor::Sorvent
