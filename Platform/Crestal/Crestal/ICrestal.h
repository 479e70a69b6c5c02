#pragma once

#include "Crestal/ICrestalDocument.h"
#include "Crestal/ICrestalDrawer.h"

#include "Velmora/ioPath.h"

#include <functional>

namespace Kelvor::Crestal {

class ICoreEventHandler;
class IStatisticsEventHandler;

// The photo core of one photo: its drawer, its file side, and the handlers of its failures.
class ICrestal : public virtual IRefCountable {
public:
    struct Initializer {
        ioPath filePath;
        // Receives an event for each applied package with a statistics name; null reports nothing.
        IStatisticsEventHandler* statistics = nullptr;
        // Runs the drawer's events, such as a forwarder to the GUI thread; empty runs them at once on
        // the thread that changed the drawer.
        std::function<void(std::function<void()>)> eventExecutor;
    };

    // Opens the photo (decoded upright); throws when it cannot be opened.
    static SP<ICrestal> Create(Initializer const& initializer);

    virtual SP<ICrestalDrawer> GetDrawer() const = 0;
    virtual SP<ICrestalIO> GetIO() const = 0;
    virtual SP<ICrestalDocument> GetDocument() const = 0;
    // Handlers of failures that reach no caller, such as a drawer event handler that throws.
    virtual void RegisterCoreEventHandler(ICoreEventHandler* handler) = 0;
    virtual void UnregisterCoreEventHandler(ICoreEventHandler* handler) = 0;
};

} // namespace Kelvor::Crestal
