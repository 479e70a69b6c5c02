#pragma once

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

namespace Kelvor::Brisken::Test {

// Answers the user-interface controller pull on the bus, as the screen state machine does.
class ControllerAnswerer : public QObject {
    Q_OBJECT
public:
    explicit ControllerAnswerer(IUIController* controller) : m_controller(controller)
    {
        registered = Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                              SLOT(OnGetUIController(IUIController*&)), false);
    }

    bool registered = false;

public slots:
    void OnGetUIController(IUIController*& controller) { controller = m_controller; }

private:
    IUIController* m_controller;
};

} // namespace Kelvor::Brisken::Test
