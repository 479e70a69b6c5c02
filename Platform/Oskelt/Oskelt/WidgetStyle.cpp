/*
 * Adjusts how a widget is drawn and ignores a null widget.
 */
#include "Oskelt/WidgetStyle.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Kelvor::Util {

void RemoveMacFocusBorder(QWidget* widget)
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void ApplyWidgetStyle(QWidget* widget, QString const& value, char const* property)
{
    if (!widget || !property)
        return;
    widget->setProperty(property, value);
    auto* style = widget->style();
    // Style-sheet rules are matched while polishing, so a new property value alone would leave the
    // old look.
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

} // namespace Kelvor::Util
