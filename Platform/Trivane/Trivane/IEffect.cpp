/*
 * Carries a running effect's time figure through the stored mapping to its controller.
 */
#include "Trivane/IEffect.h"

namespace Kelvor::Proc {

void IEffect::SetProgressController(SP<Core::IProgressController> const& controller)
{
    m_controller = controller;
}

TimeToProgress& IEffect::GetProgress()
{
    return m_progress;
}

TimeToProgress const& IEffect::GetProgress() const
{
    return m_progress;
}

void IEffect::SetProgress(TimeToProgress const& progress)
{
    m_progress = progress;
}

void IEffect::ReportProgress(std::int64_t t) const
{
    // Calling an empty std::function would throw. With the default range and mapping, t = 250000
    // reports 0.25.
    if (m_controller && m_progress.mapping)
        m_controller->SetProgress(m_progress.mapping(t, m_progress.start, m_progress.end));
}

} // namespace Kelvor::Proc
