/*
 * Sets the visibility of actions and menus from their tags. It sets it either way, so applying it
 * again can also show an object that was hidden.
 */
#include "Varnett/PlatformActionHandler.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace Kelvor::App {
namespace {

void SetVisible(QObject& object, bool visible)
{
    if (auto* action = qobject_cast<QAction*>(&object)) {
        action->setVisible(visible);
        return;
    }
    // A menu's entry in its bar or parent menu is its menuAction; hiding the QMenu would only
    // close the popup.
    if (auto* menu = qobject_cast<QMenu*>(&object))
        menu->menuAction()->setVisible(visible);
}

} // namespace

PlatformActionHandler::PlatformActionHandler()
{
    addTag(QStringLiteral("platformTag"));
    addTag(QStringLiteral("macSpecificTag"));
}

QString PlatformActionHandler::CurrentPlatform()
{
    return QStringLiteral("win");
}

void PlatformActionHandler::apply(QObject& object)
{
    // The tag's presence decides, not its value: a property set to false still hides the object,
    // whatever its "platformTag" says.
    if (object.property("macSpecificTag").isValid()) {
        SetVisible(object, false);
        return;
    }
    QString const platform = object.property("platformTag").toString();
    SetVisible(object, platform.isEmpty() || platform == CurrentPlatform());
}

} // namespace Kelvor::App
