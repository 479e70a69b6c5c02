#pragma once

#include "SorventUtil/IWorkspaceUser.h"

namespace Kelvor::Brisken {

// The user-interface controller that the screen state machine implements.
class IUIController : public virtual Sorvent::IWorkspaceUser {
public:
    ~IUIController() override = default;
};

} // namespace Kelvor::Brisken
