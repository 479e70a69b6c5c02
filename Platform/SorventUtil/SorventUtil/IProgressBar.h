#pragma once

#include "Velmora/RefCount.h"

#include "Trivane/IProgressController.h"

namespace Kelvor::Sorvent {

// A widget that shows a long operation; told of its start and end on the GUI thread.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    virtual void OnStarted() = 0;
    // event: 2 finished, 3 stopped.
    virtual void OnFinished(int event) = 0;
    virtual void SetValue(int value) = 0;
    virtual SP<Core::IProgressController> GetProgressController() const = 0;
    virtual void Close() {}
};

} // namespace Kelvor::Sorvent
