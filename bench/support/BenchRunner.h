#pragma once

// The shared start of the interface and controller benchmarks: an offscreen widget application,
// Google Benchmark's arguments, and what each kind of benchmark sets up around its runs.

#include <functional>
#include <vector>

namespace Kelvor::Brisken::Bench {

struct Catalogue;

// The least of a benchmark's repetitions, reported as its "min" statistic.
double Least(std::vector<double> const& values);

// Runs the registered benchmarks with a clean signal bus and English interface texts; `prepare`
// builds the shared fixture before them and `release` drops it before the bus is cleared.
int RunInterfaceBenchmarks(int argc, char** argv, std::function<void()> const& prepare,
                           std::function<void()> const& release);

// Runs the registered benchmarks of the application controller, which opens the generated catalogue
// itself: the generator's connection is closed first, the geo database and the settings file are
// those of the catalogue's folder.
int RunControllerBenchmarks(int argc, char** argv, Catalogue& catalogue);

// Gives every photo of the catalogue a real file under its folder's "photos": a hard link to one of a
// few generated JPEGs (more of them for a large catalogue, as a file system limits the links of one file).
void LinkPhotoFiles(Catalogue& catalogue);

} // namespace Kelvor::Brisken::Bench
