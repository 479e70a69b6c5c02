#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace Kelvor::TestSupport {

// A deadline for work of the process's threads of low priority (idle scheduling or a positive nice
// value), which a machine under full load gives almost no processor time. It counts the processor time
// those threads are given, not the time on the clock, so load slows the wait down without failing it;
// and it passes when none of them has run at all for the stall time, so a hang (a lost wake-up, a
// deadlock, work never started) still fails in bounded time. Threads of ordinary priority, the
// sanitizers' own among them, are left out: their runs say nothing of the work.
class LowPriorityDeadline {
public:
    LowPriorityDeadline(std::chrono::milliseconds budget, std::chrono::milliseconds stall)
        : m_budget(budget), m_stall(stall), m_lastRun(std::chrono::steady_clock::now())
    {
        Sample();
        m_given = std::chrono::nanoseconds(0);
    }

    // False once the low-priority threads were given the whole budget, or none ran for the stall time.
    bool Holds()
    {
        auto const now = std::chrono::steady_clock::now();
        if (Sample() > std::chrono::nanoseconds(0))
            m_lastRun = now;
        if (m_given >= m_budget)
            m_why = "the low-priority threads were given their whole budget of " + std::to_string(m_budget.count()) +
                    " ms of processor time without ending the work";
        else if (now - m_lastRun >= m_stall)
            m_why = "no low-priority thread ran for " + std::to_string(m_stall.count()) + " ms: the work hangs";
        return m_why.empty();
    }

    // Why the deadline passed; empty while it holds.
    std::string const& Why() const { return m_why; }

    // Waits on `changed` under `lock` until `done()` holds; false when the deadline passed first.
    template <typename Done>
    bool WaitUntil(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Done const& done)
    {
        while (!done() && Holds())
            changed.wait_for(lock, std::chrono::milliseconds(100));
        return done();
    }

private:
    // Adds the processor time each low-priority thread was given since the last sample; returns it.
    std::chrono::nanoseconds Sample()
    {
        std::chrono::nanoseconds ran(0);
        for (QString const& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QString const folder = "/proc/self/task/" + thread;
            if (!LowPriority(folder))
                continue;
            std::chrono::nanoseconds const total(Read(folder + "/schedstat").split(' ').value(0).toLongLong());
            auto& seen = m_seen[thread];
            if (total > seen)
                ran += total - seen;
            seen = total;
        }
        m_given += ran;
        return ran;
    }

    // The fields of a thread's stat after its name, which may hold spaces: the state is the first, the
    // nice value the 17th and the scheduling policy the 39th.
    static bool LowPriority(QString const& folder)
    {
        QString const stat = Read(folder + "/stat");
        QStringList const fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.value(38).toInt() == SCHED_IDLE || fields.value(16).toInt() > 0;
    }

    static QString Read(QString const& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    std::chrono::milliseconds const m_budget;
    std::chrono::milliseconds const m_stall;
    std::chrono::steady_clock::time_point m_lastRun;
    std::chrono::nanoseconds m_given{0};
    // The processor time of each low-priority thread at the last sample, by thread id.
    std::map<QString, std::chrono::nanoseconds> m_seen;
    std::string m_why;
};

} // namespace Kelvor::TestSupport
