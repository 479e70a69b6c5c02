#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace Kelvor::Sorvent {

// Turns hotkey names into shortcuts. A name is looked up in the table of configured hotkeys, then
// in the defaults of the hotkey manager's editors; a name neither has is read as a key sequence of
// its own ("Ctrl+A").
class HotkeyableImpl {
public:
    using Table = QHash<QString, QList<QKeySequence>>;

    static void SetHotkeys(Table const& table);
    static QList<QKeySequence> KeysOf(QString const& name);

    // Each button below `widget` (and the widget itself) with a "hotkeyTag" gets one shortcut that
    // clicks it, each tagged action its key sequences. Parsing again replaces, never adds.
    // The count of buttons and actions bound.
    static int parse(QWidget* widget);
    static bool parse(QAction* action);
};

} // namespace Kelvor::Sorvent
