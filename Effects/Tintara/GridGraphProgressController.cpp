/*
 * Turns the steps of one part of a job into units of an outer controller: SetMaximum fixes what a
 * step is worth, IncProgress sums the steps and passes on whole units.
 */
#include "Tintara/GridGraphProgressController.h"

namespace Kelvor::Proc::GridGraph {

ProgressController::ProgressController(SP<Core::IProgressController> const& parent_, double weight_)
    : parent(parent_), weight(weight_)
{}

SP<ProgressController> ProgressController::Create(SP<Core::IProgressController> const& parent, double weight)
{
    return SP<ProgressController>(new ProgressController(parent, weight));
}

void ProgressController::SetMaximum(double steps)
{
    std::lock_guard<std::mutex> lock(mutex);
    step = weight / (steps < 1.0 ? 1.0 : steps);
}

void ProgressController::IncProgress(double steps)
{
    // Under the lock also the parent is called from one thread at a time.
    std::lock_guard<std::mutex> lock(mutex);
    // With weight 5 and a maximum of 20 a step is worth 0.25; the fifth makes 1.25, so 1 is
    // forwarded and 0.25 stays.
    fraction += steps * step;
    if (!(fraction > 1.0))
        return;
    int const whole = static_cast<int>(fraction);
    fraction -= whole;
    if (parent)
        parent->IncProgress(whole);
}

bool ProgressController::CheckForStop() const
{
    return parent && parent->CheckForStop();
}

} // namespace Kelvor::Proc::GridGraph
