/*
 * Filters the events of its parent widget and emits a signal at each Show or Hide.
 */
#include "BriskenUtil/Util/ShowHideSignalSender.h"

#include <QEvent>
#include <QWidget>

namespace Kelvor::Util {

ShowHideSignalSender::ShowHideSignalSender(QWidget* widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool ShowHideSignalSender::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        emit wasShown();
    else if (event->type() == QEvent::Hide)
        emit wasHidden();
    // False lets the event go on to the widget.
    return false;
}

} // namespace Kelvor::Util
