#pragma once

#include "Crestal/ICoreEventHandler.h"

#include <QString>

class QWidget;

namespace Kelvor::Brisken {

// Shows a failure of photo processing in a warning box over the main window; used where the user
// interface controller offers no core event handler of its own.
class CoreEventAlert : public Crestal::ICoreEventHandler {
public:
    void Throw(ThrowEvent const& event) override;

    // The text shown for a failure: the event's message, else the failure's description.
    static QString Describe(ThrowEvent const& event);
};

} // namespace Kelvor::Brisken
