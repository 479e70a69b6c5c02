#pragma once

#include <boost/exception_ptr.hpp>

#include <map>
#include <string>

namespace Kelvor::Crestal {

// Shows the user a failure of photo processing.
class ICoreEventHandler {
public:
    struct ThrowEvent {
        boost::exception_ptr error;
        std::string message;
        std::map<std::string, std::string> parameters;
    };

    virtual ~ICoreEventHandler() = default;
    virtual void Throw(ThrowEvent const& event) = 0;
};

} // namespace Kelvor::Crestal
