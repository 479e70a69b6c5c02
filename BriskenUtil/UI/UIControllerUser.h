#pragma once

#include "BriskenInt/IUIController.h"

#include <memory>

namespace Kelvor::Brisken {

class UIControllerUserImpl;

// Base of user-interface objects that reach the one user-interface controller over the bus.
class UIControllerUser {
public:
    UIControllerUser();
    ~UIControllerUser();
    UIControllerUser(UIControllerUser const&) = delete;
    UIControllerUser& operator=(UIControllerUser const&) = delete;

    // The controller, or null while none is registered; call on the GUI thread.
    IUIController* GetUIController() const;

private:
    std::unique_ptr<UIControllerUserImpl> m_impl;
};

} // namespace Kelvor::Brisken
