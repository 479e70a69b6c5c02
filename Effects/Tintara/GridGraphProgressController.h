#pragma once

#include "Trivane/IProgressController.h"

#include <mutex>

namespace Kelvor::Proc::GridGraph {

// Forwards a part of the work's progress to the controller of a holder: `weight` units of the holder's controller
// stand for the whole of this adapter's maximum. Increments from several threads are summed and forwarded under one
// lock, whole units as they collect, so the holder's controller sees them one thread at a time. Stop requests are those of the holder's controller at the time of asking.
class ProgressController final : public RefCounted<Core::IProgressController> {
public:
    static SP<ProgressController> Create(SP<Core::IProgressController> const& parent, double weight);

    void SetProgress(double) override {}
    void Notify(int) override {}
    bool IsCancelled() const override { return CheckForStop(); }
    // A maximum below one unit counts as one, so that work of no steps still has a finite step.
    void SetMaximum(double steps) override;
    void IncProgress(double steps) override;
    bool CheckForStop() const override;

private:
    ProgressController(SP<Core::IProgressController> const& parent, double weight);

    SP<Core::IProgressController> const& parent;
    mutable std::mutex mutex;
    double fraction = 0.0;
    double weight;
    double step = 1.0;
};

} // namespace Kelvor::Proc::GridGraph
