#pragma once

#include <QString>

class QWidget;

namespace Kelvor::Util {

// Switches off the focus frame the platform draws round the widget; nothing else changes.
void RemoveMacFocusBorder(QWidget* widget);
// Sets the widget's dynamic property to `value` and polishes the widget again at once, so that
// style-sheet rules selecting on the property apply.
void ApplyWidgetStyle(QWidget* widget, QString const& value, char const* property);

} // namespace Kelvor::Util
