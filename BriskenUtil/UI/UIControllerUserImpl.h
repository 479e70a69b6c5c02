#pragma once

#include "BriskenInt/IUIController.h"

#include <QObject>

namespace Kelvor::Brisken {

// Asks the bus for the user-interface controller and remembers the first answer.
class UIControllerUserImpl : public QObject {
    Q_OBJECT

public:
    UIControllerUserImpl();

    // The controller, or null while no screen state machine answers; call on the GUI thread.
    IUIController* GetUIController() const;

signals:
    void getUIController(IUIController*& controller) const;

private:
    mutable IUIController* m_controller = nullptr;
};

} // namespace Kelvor::Brisken
