#pragma once

#include "Varnett/HotkeyHandler.h"
#include "Varnett/IHotkeyEditor.h"

#include <QAction>
#include <QObject>

namespace Kelvor::App {

// Sets the default shortcuts of the hotkey named by an action's or button's "hotkeyTag", in the
// context named by "hotkeyContextTag". A name without defaults leaves the object as it is.
class HotkeyActionHandler : public QObject, public IHotkeyEditor, public HotkeyHandler<QAction> {
    Q_OBJECT
public:
    explicit HotkeyActionHandler(QObject* parent);

    void apply(QObject& object) override;
    QList<QKeySequence> defaultSequences(QString const& name) const override;
};

} // namespace Kelvor::App
