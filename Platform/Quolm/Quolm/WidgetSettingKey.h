#pragma once

#include <QString>

class QObject;

namespace Kelvor::App {

// Settings key of a widget's own value: its class name ("::" written "--"), "_", the name, then "/value".
QString WidgetSettingKey(QObject const& owner, char const* name);

} // namespace Kelvor::App
