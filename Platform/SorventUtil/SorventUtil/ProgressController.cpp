/*
 * Carries progress, maximum and a stop request in atomics, and passes the start and end of an
 * operation to a bar. They sit with the bar pointer in one shared Link; Notify queues a call that
 * holds the Link, and Deliver looks at the pointer only when that call runs.
 */
#include "SorventUtil/ProgressController.h"

#include "Oskelt/QueuedCall.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <mutex>

namespace Kelvor::Sorvent {

// Shared with the notices on their way to the GUI thread, so that they outlive the controller.
struct ProgressController::Link {
    // Guards `bar` only; the atomics are read and written without it.
    std::mutex mutex;
    IProgressBar* bar = nullptr;
    std::atomic<bool> stop{false};
    std::atomic<int> maximum{0};
    std::atomic<double> progress{0.0};

    void Deliver(int event)
    {
        // Held through the callback, which must not itself call DetachProgressBar: the mutex is
        // not recursive.
        std::lock_guard<std::mutex> lock(mutex);
        if (!bar)
            return;
        // Notify lets through 1 to 3, so OnFinished receives 2 or 3.
        if (event == 1)
            bar->OnStarted();
        else
            bar->OnFinished(event);
    }
};

SP<ProgressController> ProgressController::Create(IProgressBar* bar)
{
    return SP<ProgressController>(new ProgressController(bar));
}

ProgressController::ProgressController(IProgressBar* bar) : m_link(std::make_shared<Link>())
{
    m_link->bar = bar;
}

ProgressController::~ProgressController() = default;

void ProgressController::SetProgress(double progress)
{
    m_link->progress = progress;
}

bool ProgressController::IsCancelled() const
{
    return m_link->stop;
}

bool ProgressController::CheckForStop() const
{
    return m_link->stop;
}

void ProgressController::Notify(int event)
{
    // Without an application object there is no event loop to run the call.
    if (event < 1 || event > 3 || !QCoreApplication::instance())
        return;
    Util::QueueCall(QCoreApplication::instance(), [link = m_link, event] { link->Deliver(event); });
}

void ProgressController::SetMaximum(int maximum)
{
    m_link->maximum = maximum;
}

int ProgressController::GetMaximum() const
{
    return m_link->maximum;
}

void ProgressController::SetStop(bool stop)
{
    m_link->stop = stop;
}

void ProgressController::DetachProgressBar()
{
    std::lock_guard<std::mutex> lock(m_link->mutex);
    m_link->bar = nullptr;
}

} // namespace Kelvor::Sorvent
