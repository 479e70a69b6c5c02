/*
 * Binds tagged buttons and actions to key sequences. Parsing a widget collects the buttons and
 * actions, reads each tag and resolves it through KeysOf, which both kinds share. Buttons get
 * QShortcut children that click them, while actions carry their keys themselves. The configured
 * table is process-wide and guarded by its own mutex.
 */
#include "SorventUtil/HotkeyableImpl.h"

#include "SorventUtil/HotkeyManager.h"
#include "SorventUtil/Hotkeyable.h"

#include "Varnett/HotkeyOwner.h"

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <mutex>

namespace Kelvor::Sorvent {
namespace {

constexpr char const* SHORTCUT_NAME = "_sorventHotkey";

struct Hotkeys {
    std::mutex mutex;
    HotkeyableImpl::Table table;
};

Hotkeys& TheHotkeys()
{
    static Hotkeys hotkeys;
    return hotkeys;
}

QString TagOf(QObject const* object)
{
    return object->property(Hotkeyable::HOTKEY_TAG_STR).toString().trimmed();
}

void RemoveOldShortcuts(QWidget* button)
{
    // Matching the name among direct children spares shortcuts made elsewhere. They are deleted at
    // once, since an old and a new shortcut on one key would be ambiguous in Qt.
    for (auto* shortcut : button->findChildren<QShortcut*>(SHORTCUT_NAME, Qt::FindDirectChildrenOnly))
        delete shortcut;
}

bool BindButton(QAbstractButton* button)
{
    auto const tag = TagOf(button);
    if (tag.isEmpty())
        return false;
    RemoveOldShortcuts(button);
    // Checked after the removal, so a button now served by an action also loses its earlier
    // shortcuts.
    if (App::IsReachedThroughAnAction(*button, tag))
        return false;
    auto const keys = HotkeyableImpl::KeysOf(tag);
    for (auto const& key : keys) {
        auto* shortcut = new QShortcut(key, button);
        shortcut->setObjectName(SHORTCUT_NAME);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            // click() would act on a hidden button too, hence the visibility test.
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
    return !keys.isEmpty();
}

} // namespace

// Widgets already bound keep their old keys until they are parsed again.
void HotkeyableImpl::SetHotkeys(Table const& table)
{
    std::lock_guard<std::mutex> lock(TheHotkeys().mutex);
    TheHotkeys().table = table;
}

QList<QKeySequence> HotkeyableImpl::KeysOf(QString const& name)
{
    {
        std::lock_guard<std::mutex> lock(TheHotkeys().mutex);
        auto const found = TheHotkeys().table.constFind(name);
        // A configured empty list counts as found: the name gets no keys and the defaults are not
        // asked.
        if (found != TheHotkeys().table.constEnd())
            return found.value();
    }
    // Called after the lock's scope ends, so the table's mutex is not held while editors run.
    QList<QKeySequence> defaults = HotkeyManager::get().defaultSequences(name);
    if (!defaults.isEmpty())
        return defaults;
    QKeySequence const own(name, QKeySequence::PortableText);
    if (own.isEmpty() || own[0] == Qt::Key_unknown)
        return {};
    return {own};
}

bool HotkeyableImpl::parse(QAction* action)
{
    if (!action)
        return false;
    auto const tag = TagOf(action);
    if (tag.isEmpty())
        return false;
    auto const keys = KeysOf(tag);
    // Set even when empty, which clears keys from an earlier parse.
    action->setShortcuts(keys);
    return !keys.isEmpty();
}

int HotkeyableImpl::parse(QWidget* widget)
{
    if (!widget)
        return 0;
    int bound = 0;
    auto buttons = widget->findChildren<QAbstractButton*>();
    if (auto* self = qobject_cast<QAbstractButton*>(widget))
        buttons.prepend(self);
    for (auto* button : buttons)
        bound += BindButton(button) ? 1 : 0;
    auto actions = widget->findChildren<QAction*>();
    // Actions added to the widget may belong to another parent, where findChildren misses them;
    // the check avoids counting one twice.
    for (auto* action : widget->actions())
        if (!actions.contains(action))
            actions.append(action);
    for (auto* action : actions)
        bound += parse(action) ? 1 : 0;
    return bound;
}

} // namespace Kelvor::Sorvent
