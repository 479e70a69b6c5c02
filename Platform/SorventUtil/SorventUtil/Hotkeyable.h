#pragma once

#include <QObject>
#include <QPointer>

namespace Kelvor::Sorvent {

// Mix-in of a widget whose buttons and actions name their keyboard shortcuts in the dynamic
// property "hotkeyTag"; BindHotkeys turns the names into shortcuts (HotkeyableImpl).
class Hotkeyable {
public:
    static constexpr char const* HOTKEY_TAG_STR = "hotkeyTag";

    explicit Hotkeyable(QObject* context);
    virtual ~Hotkeyable() = default;

    // Binds the tagged buttons and actions below `root`; the count of shortcuts bound.
    int BindHotkeys(QWidget* root);
    QObject* GetHotkeyContext() const { return m_context; }

private:
    QPointer<QObject> m_context;
};

} // namespace Kelvor::Sorvent
