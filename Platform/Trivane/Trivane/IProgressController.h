#pragma once

#include "Velmora/RefCount.h"

namespace Kelvor::Core {

// Receives the progress of a long operation and tells it whether to stop.
class IProgressController : public virtual IRefCountable {
public:
    // progress from 0 to 1
    virtual void SetProgress(double progress) = 0;
    virtual bool IsCancelled() const = 0;

    // Steps of a counted operation; the default ignores them.
    virtual void IncProgress(double /*steps*/) {}
    // The number of steps of a counted operation; the default ignores it.
    virtual void SetMaximum(double /*steps*/) {}
    // Whether the operation should stop now.
    virtual bool CheckForStop() const { return IsCancelled(); }
    // Moments of an operation: 1 started, 2 finished, 3 stopped; the default ignores them.
    virtual void Notify(int /*event*/) {}
};

} // namespace Kelvor::Core
