#pragma once

#include "Velmora/RefCount.h"

namespace Kelvor::Core {

// Receives the progress of a long operation and tells it whether to stop.
class IProgressController : public virtual IRefCountable {
public:
    // progress from 0 to 1
    virtual void SetProgress(double progress) = 0;
    virtual bool IsCancelled() const = 0;
};

} // namespace Kelvor::Core
