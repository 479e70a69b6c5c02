#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <mutex>
#include <vector>

namespace Kelvor::App {
class IHotkeyEditor;
}

namespace Kelvor::Sorvent {

// The process's register of hotkey editors: the tables of default key sequences by hotkey name
// that tagged buttons and actions are bound from (HotkeyableImpl).
class HotkeyManager {
public:
    // The one manager of the process, made on first use.
    static HotkeyManager& get();

    // The editor stays its owner's. One that is a QObject is forgotten when it is destroyed; any
    // other must outlive its use here.
    void addHandler(App::IHotkeyEditor* editor);

    // The default key sequences of a hotkey name from the first editor that has any for it.
    QList<QKeySequence> defaultSequences(QString const& name) const;

private:
    HotkeyManager() = default;

    struct Entry {
        App::IHotkeyEditor* editor;
        QPointer<QObject> guard;
        bool guarded;
    };

    mutable std::mutex m_mutex;
    std::vector<Entry> m_editors;
};

} // namespace Kelvor::Sorvent
