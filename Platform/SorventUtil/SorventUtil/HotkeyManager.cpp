/*
 * Keeps hotkey editors in the order they were added and answers a name with the first non-empty
 * list among them. One mutex covers the list; destroyed editors are skipped on lookup and erased
 * on the next add.
 */
#include "SorventUtil/HotkeyManager.h"

#include "Varnett/IHotkeyEditor.h"

#include <algorithm>

namespace Kelvor::Sorvent {

HotkeyManager& HotkeyManager::get()
{
    static HotkeyManager manager;
    return manager;
}

void HotkeyManager::addHandler(App::IHotkeyEditor* editor)
{
    if (!editor)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A destroyed editor's address may be taken by the new one.
    m_editors.erase(std::remove_if(m_editors.begin(), m_editors.end(),
                                   [](Entry const& entry) { return entry.guarded && !entry.guard; }),
                    m_editors.end());
    auto const known = std::find_if(m_editors.begin(), m_editors.end(),
                                    [editor](Entry const& entry) { return entry.editor == editor; });
    if (known != m_editors.end())
        return;
    auto* object = dynamic_cast<QObject*>(editor);
    // A null guard alone could mean a destroyed editor or one that is no QObject; the flag tells
    // them apart.
    m_editors.push_back({editor, object, object != nullptr});
}

QList<QKeySequence> HotkeyManager::defaultSequences(QString const& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Entry const& entry : m_editors) {
        if (entry.guarded && !entry.guard)
            continue;
        // Runs with the mutex held, so an editor must not call back into the manager from here.
        QList<QKeySequence> sequences = entry.editor->defaultSequences(name);
        if (!sequences.isEmpty())
            return sequences;
    }
    return {};
}

} // namespace Kelvor::Sorvent
