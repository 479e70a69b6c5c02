/*
 * Places a widget in another widget's coordinates, reading its position afresh on each call.
 */
#include "SorventUtil/RectItemWidget.h"

namespace Kelvor::Sorvent {

RectItemWidget::RectItemWidget(QWidget* widget) : m_widget(widget)
{}

// Dereferences the widget unchecked, so both callers test it first.
QPoint RectItemWidget::OriginIn(QWidget* parent) const
{
    if (!parent)
        return m_widget->mapToGlobal(QPoint());
    // mapTo requires an ancestor; other widgets are reached through screen coordinates.
    if (parent->isAncestorOf(m_widget))
        return m_widget->mapTo(parent, QPoint());
    return parent->mapFromGlobal(m_widget->mapToGlobal(QPoint()));
}

QRect RectItemWidget::GetRectInParentCoords(QWidget* parent) const
{
    if (!m_widget || !m_widget->isVisible())
        return {};
    return QRect(OriginIn(parent), m_widget->size());
}

QRegion RectItemWidget::GetVisibleRegionInParentCoords(QWidget* parent) const
{
    if (!m_widget || !m_widget->isVisible())
        return {};
    // visibleRegion is relative to the widget itself, hence the shift.
    return m_widget->visibleRegion().translated(OriginIn(parent));
}

} // namespace Kelvor::Sorvent
