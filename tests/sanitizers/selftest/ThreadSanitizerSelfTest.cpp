// Races made on purpose where our threads meet the event loop, which the thread build must report: a
// plain thread's write read in a timer handler, a write on a QThread read by the GUI thread, and a
// write read by a forwarded call that was handed over before it. The last case runs the same hand-off
// with the write before it, which must not be reported.
//   BriskenThreadSelfTest timer|qthread|forwarded|ordered

#include "Oskelt/FunctorExecutionForwarder.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Written and read with no order between the two threads but the one each case gives.
int g_shared = 0;
// The cases wait for each other's steps through relaxed loads, which give no order.
std::atomic<int> g_step{0};

void WaitForStep(int step)
{
    while (g_step.load(std::memory_order_relaxed) < step)
        std::this_thread::yield();
}

void SetStep(int step)
{
    g_step.store(step, std::memory_order_relaxed);
}

int Timer(QCoreApplication& application)
{
    std::thread writer([] {
        g_shared = 1;
        SetStep(1);
    });
    int seen = 0;
    QTimer::singleShot(0, &application, [&] {
        WaitForStep(1);
        seen = g_shared;
        application.quit();
    });
    application.exec();
    writer.join();
    return seen == 1 ? 0 : 2;
}

class Writer : public QThread {
protected:
    void run() override
    {
        g_shared = 1;
        SetStep(1);
    }
};

int OnQThread()
{
    Writer writer;
    writer.start();
    WaitForStep(1);
    int const seen = g_shared;
    writer.wait();
    return seen == 1 ? 0 : 2;
}

// One thread hands a reading call over first; a second then writes and hands over a call of its own,
// both before the event loop runs. The reading call runs first and is ordered after its own hand-off
// only: a mark shared by all forwarded calls would order it after the second's write as well.
int Forwarded(QCoreApplication& application)
{
    Kelvor::Util::FunctorExecutionForwarder forwarder;
    int seen = 0;
    std::thread first([&] {
        forwarder.Forward([&] { seen = g_shared; });
        SetStep(1);
    });
    std::thread second([&] {
        WaitForStep(1);
        g_shared = 1;
        forwarder.Forward([&] { application.quit(); });
        SetStep(2);
    });
    WaitForStep(2);
    application.exec();
    first.join();
    second.join();
    return seen == 0 || seen == 1 ? 0 : 2;
}

int Ordered(QCoreApplication& application)
{
    Kelvor::Util::FunctorExecutionForwarder forwarder;
    int seen = 0;
    std::thread writer([&] {
        g_shared = 1;
        forwarder.Forward([&] {
            seen = g_shared;
            application.quit();
        });
    });
    application.exec();
    writer.join();
    return seen == 1 ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    char const* const which = argc > 1 ? argv[1] : "";
    if (std::strcmp(which, "timer") == 0)
        return Timer(application);
    if (std::strcmp(which, "qthread") == 0)
        return OnQThread();
    if (std::strcmp(which, "forwarded") == 0)
        return Forwarded(application);
    if (std::strcmp(which, "ordered") == 0)
        return Ordered(application);
    std::fprintf(stderr, "usage: %s timer|qthread|forwarded|ordered\n", argv[0]);
    return 64;
}
