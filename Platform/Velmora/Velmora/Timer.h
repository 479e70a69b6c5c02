#pragma once

#include "Velmora/Export.h"
#include "Velmora/Property.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace Kelvor::Core {

// Measures from construction; writes the elapsed microseconds into its sink when destroyed.
class VELMORA_EXPORT TimerSimple {
public:
    explicit TimerSimple(long long& sink);
    ~TimerSimple();
    TimerSimple(TimerSimple const&) = delete;
    TimerSimple& operator=(TimerSimple const&) = delete;

    long long Elapsed() const;

private:
    long long& m_sink;
    std::chrono::steady_clock::time_point m_start;
};

// Collects named timings (microseconds) that callers choose to record.
class VELMORA_EXPORT PerformanceTimer {
public:
    // The child of a statistics record that names the implementation it measures.
    static const std::string IMPL_NAME;

    void Add(std::string const& name, long long microseconds);
    std::map<std::string, long long> Snapshot() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, long long> m_totals;
};

// A statistics record: a property of that name with the children "time" (microseconds) and "count".
VELMORA_EXPORT Property MakeStatistics(std::string const& name, long long time, unsigned long long count);

} // namespace Kelvor::Core
