#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace Kelvor::App {

// A panel that reaches its button through an action of the same hotkey name (the action clicks the
// button) keeps the key on the action alone: a key with two owners in one window is ignored by Qt.
inline bool IsReachedThroughAnAction(QAbstractButton const& button, QString const& hotkeyName)
{
    QWidget const* panel = button.parentWidget();
    if (!panel || hotkeyName.isEmpty())
        return false;
    for (QAction const* action : panel->actions())
        if (action->property("hotkeyTag").toString().trimmed() == hotkeyName)
            return true;
    return false;
}

} // namespace Kelvor::App
