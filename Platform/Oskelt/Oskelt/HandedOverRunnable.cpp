/*
 * Wraps a function as a self-deleting pool task, announcing the hand-over before the pool gets it
 * and the take-over before the work is touched.
 */
#include "Oskelt/HandedOverRunnable.h"

#include "Velmora/HandOff.h"

namespace Kelvor::Util {

HandedOverRunnable::HandedOverRunnable(std::function<void()>&& work) : m_work(std::move(work))
{
    setAutoDelete(true);
}

void HandedOverRunnable::Start(QThreadPool& pool, std::function<void()> work)
{
    auto* runnable = new HandedOverRunnable(std::move(work));
    Core::HandOverWork(runnable);
    pool.start(runnable);
}

void HandedOverRunnable::run()
{
    Core::TakeOverWork(this);
    m_work();
}

} // namespace Kelvor::Util
