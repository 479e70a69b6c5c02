/*
 * Keeps a batch's counts and stop flag in atomics and announces new counts by signals that carry
 * the values.
 */
#include "BriskenRename/RenameProgress.h"

namespace Kelvor::Brisken {

RenameProgress::RenameProgress() = default;
RenameProgress::~RenameProgress() = default;

void RenameProgress::Notify(NotifyEvent event)
{
    emit notified(static_cast<int>(event));
}

void RenameProgress::SetMaximum(long long maximum)
{
    m_maximum = maximum;
    emit progressChanged(m_progress, maximum);
}

void RenameProgress::IncProgress(long long step)
{
    // The sum comes from the atomic add itself, so steps made at once each emit their own total.
    long long const value = m_progress += step;
    emit progressChanged(value, m_maximum);
}

bool RenameProgress::CheckForStop() const
{
    return m_stopRequested;
}

void RenameProgress::OnStopRequested()
{
    m_stopRequested = true;
}

} // namespace Kelvor::Brisken
