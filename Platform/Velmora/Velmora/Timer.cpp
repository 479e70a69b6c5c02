/*
 * Measures elapsed time with the steady clock, sums named totals under a mutex and packs a time
 * and a count into a property record.
 */
#include "Velmora/Timer.h"

namespace Kelvor::Core {

TimerSimple::TimerSimple(long long& sink) : m_sink(sink), m_start(std::chrono::steady_clock::now())
{}

TimerSimple::~TimerSimple()
{
    // Overwrites the sink, which must outlive the timer.
    m_sink = Elapsed();
}

long long TimerSimple::Elapsed() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_start).count();
}

const std::string PerformanceTimer::IMPL_NAME = "implementation";

Property MakeStatistics(std::string const& name, long long time, unsigned long long count)
{
    Property statistics(name);
    statistics.SetChildT("time", time);
    statistics.SetChildT("count", count);
    return statistics;
}

void PerformanceTimer::Add(std::string const& name, long long microseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new name starts from 0.
    m_totals[name] += microseconds;
}

std::map<std::string, long long> PerformanceTimer::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made under the lock, so callers can walk it without one.
    return m_totals;
}

} // namespace Kelvor::Core
