#pragma once

#include "Trivane/IProgressController.h"

namespace Kelvor::Core {

// A progress controller for callers that pass none: it ignores progress and never asks to stop.
class ProgressControllerStub final : public RefCounted<IProgressController> {
public:
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
};

} // namespace Kelvor::Core
