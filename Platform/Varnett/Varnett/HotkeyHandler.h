/*
 * Fills a table from hotkey names to key sequences once, in the constructor, and afterwards only
 * reads it. Derived handlers look names up with defaults() and turn a context name into Qt's value
 * with ContextOf. Standard keys are resolved through Qt's bindings for the running platform, so
 * the lists can differ between platforms.
 */
#pragma once

#include "Varnett/AbstractHandler.h"
#include "Varnett/HotkeyContext.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace Kelvor::App {

// Gives objects that name a hotkey in "hotkeyTag" the default key sequences of that name.
template <class Target>
class HotkeyHandler : public AbstractHandler {
public:
    HotkeyHandler()
    {
        addTag(QStringLiteral("hotkeyTag"));
        FillDefaults();
    }

    // value() gives an empty list for an unknown name and adds no entry, so callers test for an
    // empty list.
    QList<QKeySequence> defaults(QString const& name) const { return m_defaults.value(name); }

protected:
    using Defaults = QHash<QString, QList<QKeySequence>>;
    Defaults const& defaultsTable() const { return m_defaults; }

    static Qt::ShortcutContext ContextOf(QString const& name)
    {
        if (name == HotkeyContext::CONTEXT_WIDGET)
            return Qt::WidgetWithChildrenShortcut;
        if (name == HotkeyContext::CONTEXT_APPLICATION)
            return Qt::ApplicationShortcut;
        // An empty or unknown name ends here as well as "window"; it is also the context a new
        // QAction has.
        return Qt::WindowShortcut;
    }

private:
    // Appends to the name's list, standard bindings first and explicit keys after them. The order
    // matters because a button takes only the front sequence: "zoomIn" holds the platform's ZoomIn
    // bindings, then Ctrl+=. A second call with the same name extends the list instead of
    // replacing it.
    void Add(QString const& name, std::initializer_list<QKeySequence::StandardKey> standard,
             std::initializer_list<QKeySequence> explicitKeys = {})
    {
        QList<QKeySequence>& entry = m_defaults[name];
        for (QKeySequence::StandardKey key : standard)
            entry << QKeySequence::keyBindings(key);
        for (QKeySequence const& sequence : explicitKeys)
            entry << sequence;
    }

    // Names are compared exactly, case included: "saveAs" is found, "saveas" is not.
    void FillDefaults()
    {
        Add(QStringLiteral("open"), {QKeySequence::Open});
        Add(QStringLiteral("new"), {QKeySequence::New});
        Add(QStringLiteral("save"), {QKeySequence::Save});
        Add(QStringLiteral("saveAs"), {}, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
        Add(QStringLiteral("cut"), {QKeySequence::Cut});
        Add(QStringLiteral("copy"), {QKeySequence::Copy});
        Add(QStringLiteral("paste"), {QKeySequence::Paste});
        Add(QStringLiteral("delete"), {QKeySequence::Delete});
        Add(QStringLiteral("undo"), {QKeySequence::Undo});
        Add(QStringLiteral("redo"), {QKeySequence::Redo});
        Add(QStringLiteral("preferences"), {QKeySequence::Preferences});
        Add(QStringLiteral("quit"), {QKeySequence::Quit});
        Add(QStringLiteral("hide"), {}, {QKeySequence(Qt::CTRL | Qt::Key_H)});
        Add(QStringLiteral("hideOther"), {}, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H)});
        Add(QStringLiteral("playpause"), {}, {QKeySequence(Qt::Key_Space)});
        Add(QStringLiteral("help"), {}, {QKeySequence(Qt::Key_F1)});
        Add(QStringLiteral("zoomIn"), {QKeySequence::ZoomIn}, {QKeySequence(Qt::CTRL | Qt::Key_Equal)});
        Add(QStringLiteral("zoomOut"), {QKeySequence::ZoomOut});
        Add(QStringLiteral("selectAll"), {QKeySequence::SelectAll});
        Add(QStringLiteral("print"), {QKeySequence::Print});
    }

    Defaults m_defaults;
};

} // namespace Kelvor::App
