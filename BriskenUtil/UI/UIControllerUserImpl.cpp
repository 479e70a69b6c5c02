/*
 * Registers a signal with the bus as the question for the controller; a connected receiver answers
 * by filling the pointer passed by reference.
 */
#include "BriskenUtil/UI/UIControllerUserImpl.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

UIControllerUserImpl::UIControllerUserImpl()
{
    setObjectName(QStringLiteral("UIControllerUserImpl"));
    Util::ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                            SIGNAL(getUIController(IUIController*&)), false);
}

IUIController* UIControllerUserImpl::GetUIController() const
{
    // Only a non-null answer is kept, so a call made too early does not stop later ones from
    // asking again.
    if (m_controller)
        return m_controller;
    emit getUIController(m_controller);
    return m_controller;
}

} // namespace Kelvor::Brisken
