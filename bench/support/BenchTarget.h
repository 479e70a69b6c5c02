#pragma once

// A benchmark's figure printed beside its target for the generated catalogue's size, and beside a
// peer's figure for the same work where there is one.

#include "support/BenchCatalogue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Kelvor::Brisken::Bench {

// The target of a catalogue of up to 100 000 photos, or the one of 1 000 000 above that.
inline double TargetFor(double at100k, double at1M)
{
    return Photos() > 100000 ? at1M : at100k;
}

// Counters `name`, `name_target` and `name_of_target` (below 1 meets the target).
inline void ReportTarget(benchmark::State& state, std::string const& name, double figure, double at100k, double at1M)
{
    double const target = TargetFor(at100k, at1M);
    state.counters[name] = figure;
    state.counters[name + "_target"] = target;
    state.counters[name + "_of_target"] = target > 0 ? figure / target : 0;
}

// Counter `name_vs_peer`: the figure over the peer's for the same work (below 1 is faster).
inline void ReportPeer(benchmark::State& state, std::string const& name, double figure, std::string const& peer,
                       double peerFigure)
{
    state.counters[name + "_vs_" + peer] = peerFigure > 0 ? figure / peerFigure : 0;
}

} // namespace Kelvor::Brisken::Bench
