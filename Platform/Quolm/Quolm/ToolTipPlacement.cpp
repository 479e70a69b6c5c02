#include "Quolm/ToolTipPlacement.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace Kelvor::App {

ToolTipPlacement::ToolTipPlacement(QObject* parent) : QObject(parent)
{}

bool ToolTipPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    QString const tip = widget->toolTip();
    if (tip.isEmpty() || widget->isWindow())
        return QObject::eventFilter(watched, event);
    auto const* help = static_cast<QHelpEvent*>(event);
    // The tip stands as far below this point as below the pointer, so clear of the widget's bottom edge.
    QPoint const below = widget->mapToGlobal(QPoint(help->pos().x(), widget->height()));
    QToolTip::showText(below, tip, widget, QRect(), widget->toolTipDuration());
    return true;
}

} // namespace Kelvor::App
