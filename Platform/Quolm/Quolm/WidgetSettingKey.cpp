/*
 * Takes the class name from the run-time meta-object, so a subclass with Q_OBJECT gets keys of its
 * own.
 */
#include "Quolm/WidgetSettingKey.h"

#include <QObject>

namespace Kelvor::App {

QString WidgetSettingKey(QObject const& owner, char const* name)
{
    QString const className = QString(owner.metaObject()->className()).replace("::", "--");
    return (className.isEmpty() ? QString() : className + "_") + name + "/value";
}

} // namespace Kelvor::App
