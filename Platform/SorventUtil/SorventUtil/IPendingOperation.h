#pragma once

namespace Kelvor::Sorvent {

// Marks work that the workspace waits for, such as a resize whose frame has not arrived yet.
class IPendingOperation {
public:
    virtual ~IPendingOperation() = default;
    // A new mark; hand it back with End when the work is done.
    virtual double Begin() = 0;
    virtual void End(double handle) = 0;
    virtual bool IsPending() const = 0;
};

} // namespace Kelvor::Sorvent
