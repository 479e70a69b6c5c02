#pragma once

#include <boost/exception_ptr.hpp>

#include <map>
#include <string>

namespace Kelvor::Crestal {

// Receives what the photo core tells the user: failures, long waits and saved results. Events may
// arrive on any thread.
class ICoreEventHandler {
public:
    struct ThrowEvent {
        boost::exception_ptr error;
        std::string message;
        std::map<std::string, std::string> parameters;
    };

    struct SavedEvent {
        // The photo that was saved and the file its result went to.
        std::string sourcePath;
        std::string writtenPath;
    };

    virtual ~ICoreEventHandler() = default;
    virtual void Throw(ThrowEvent const& event) = 0;
    // True when the core starts work the user has to wait for, false when it is done.
    virtual void Wait(bool) {}
    virtual void Saved(SavedEvent const&) {}
};

} // namespace Kelvor::Crestal
