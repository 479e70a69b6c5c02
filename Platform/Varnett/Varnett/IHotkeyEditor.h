#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace Kelvor::App {

// What the shortcut editor may read of a hotkey handler.
class IHotkeyEditor {
public:
    virtual ~IHotkeyEditor() = default;
    // The default key sequences of a hotkey name; empty for a name without defaults.
    virtual QList<QKeySequence> defaultSequences(QString const& name) const = 0;
};

} // namespace Kelvor::App
