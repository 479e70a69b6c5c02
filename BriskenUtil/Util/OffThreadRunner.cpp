/*
 * Runs work off the GUI thread under a nested event loop, then passes on its exception.
 */
#include "BriskenUtil/Util/OffThreadRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <thread>

namespace Kelvor::Util {

void OffThreadRunner::Run(std::function<void()> const& work)
{
    auto* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        work();
        return;
    }
    std::exception_ptr error;
    QEventLoop loop;
    std::thread helper([&] {
        try {
            work();
        } catch (...) {
            // An exception that left the thread function would terminate the program.
            error = std::current_exception();
        }
        // Queued, so that it also ends a loop that has not started yet.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Joining ends the helper's use of the local loop and error, and makes error readable here.
    helper.join();
    if (error)
        std::rethrow_exception(error);
}

} // namespace Kelvor::Util
