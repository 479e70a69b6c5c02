#pragma once

namespace Kelvor::Brisken {

class BriskenEvent;

// Receives the workspace's events from the handler list.
class IBriskenEventHandler {
public:
    virtual ~IBriskenEventHandler() = default;
    virtual void HandleBriskenEvent(BriskenEvent& event) = 0;
};

} // namespace Kelvor::Brisken
