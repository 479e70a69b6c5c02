/*
 * Chains each thread's guards from innermost to outermost and throws once a flag in that chain is
 * set.
 */
#include "Velmora/Interruption.h"

namespace Kelvor::Core {
namespace {

thread_local InterruptibleWork* t_current = nullptr;

} // namespace

InterruptibleWork::InterruptibleWork(std::atomic<bool> const& stop) : m_outer(t_current), m_stop(stop)
{
    t_current = this;
}

InterruptibleWork::~InterruptibleWork()
{
    // Correct only if guards go in reverse order of making, on their own thread.
    t_current = m_outer;
}

bool InterruptibleWork::Interrupted() const
{
    return m_interrupted;
}

void CheckInterruption()
{
    for (InterruptibleWork* guard = t_current; guard; guard = guard->m_outer)
        if (guard->m_stop.load(std::memory_order_relaxed)) {
            // Marks the whole chain, including guards whose own flag is clear.
            for (InterruptibleWork* each = t_current; each; each = each->m_outer)
                each->m_interrupted = true;
            VELMORA_THROW(WorkInterrupted, "The work was asked to stop");
        }
}

} // namespace Kelvor::Core
