#pragma once

#include <QRunnable>
#include <QThreadPool>

#include <functional>

namespace Kelvor::Util {

// Work given to a thread pool that tells ThreadSanitizer of its hand-off to the pool's thread
// (Velmora/HandOff.h): the runnable is whole before it is handed over, and the pool's thread reads
// nothing of it before taking it over.
class HandedOverRunnable : public QRunnable {
public:
    // Queues `work` on `pool`, which deletes the runnable once it has run or was cleared.
    static void Start(QThreadPool& pool, std::function<void()> work);

    void run() override;

private:
    explicit HandedOverRunnable(std::function<void()>&& work);

    std::function<void()> m_work;
};

} // namespace Kelvor::Util
