/*
 * Looks up the defaults for an object's "hotkeyTag" and sets them on an action, which takes the
 * whole list, or on a button, which takes one sequence or none.
 */
#include "Varnett/HotkeyActionHandler.h"

#include "Varnett/HotkeyOwner.h"

#include <QAbstractButton>
#include <QVariant>

namespace Kelvor::App {

HotkeyActionHandler::HotkeyActionHandler(QObject* parent) : QObject(parent)
{}

void HotkeyActionHandler::apply(QObject& object)
{
    QList<QKeySequence> const sequences = defaults(object.property("hotkeyTag").toString());
    if (sequences.isEmpty())
        return;
    QVariant const context = object.property("hotkeyContextTag");
    if (auto* action = qobject_cast<QAction*>(&object)) {
        action->setShortcuts(sequences);
        // Without a context tag the action keeps the context it has; ContextOf would turn the
        // empty name into the window context.
        if (context.isValid())
            action->setShortcutContext(ContextOf(context.toString()));
        return;
    }
    // A button has room for one shortcut, so of several defaults only the first counts.
    if (auto* button = qobject_cast<QAbstractButton*>(&object)) {
        if (IsReachedThroughAnAction(*button, object.property("hotkeyTag").toString().trimmed()))
            button->setShortcut(QKeySequence());
        else
            button->setShortcut(sequences.front());
    }
}

QList<QKeySequence> HotkeyActionHandler::defaultSequences(QString const& name) const
{
    return defaults(name);
}

} // namespace Kelvor::App
