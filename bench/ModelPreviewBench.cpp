// The tile grid of All photos grouped by day over the routing data source, on the generated
// catalogue of 100 000 photos: a reload with its grouping, a re-sort after the sort command
// changes direction, and selecting every photo; beside the reload, the reads it makes. Then the
// first grid of All photos in its other sorts, read in pages and read whole.

#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"

#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SortCommand.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

// The shared grid and the grids of BM_FirstGridInSort are built with the same value, which keeps
// their row counts comparable.
constexpr int TILES = 6;

SortCommand ByDay(SortCommand::Direction direction)
{
    SortCommand command;
    command.sortType = SortCommand::SortDateTaken;
    command.direction = direction;
    return command;
}

// The members are destroyed in reverse order, the model first, then the source it reads from, then
// the catalogue. Keep this order when adding a member.
struct Grid {
    Catalogue catalogue;
    std::shared_ptr<IDataSource> source;
    std::unique_ptr<ModelPreview> model;

    Grid()
    {
        // The source and the connection that the catalogue already holds are let go before Open()
        // is called, so the grid does not keep them beside the ones it makes here.
        catalogue.source.reset();
        catalogue.connection.reset();
        source = MetaDataSource::Create(catalogue.Open(), catalogue.handler);
        // The locale is set before the model exists, so whatever the model reads while it is
        // constructed already uses it.
        source->SetLocale("en_US");
        model = std::make_unique<ModelPreview>(source, SystemID::AllPhotos, TILES, ByDay(SortCommand::Direction0),
                                               false, nullptr);
    }
};

// A local static, so the catalogue is opened at the first call and not before main. Every
// benchmark here works on this one grid, and what one of them changes in the model is still there
// for the next.
Grid& Shared()
{
    static Grid grid;
    return grid;
}

// An invalid index asks the model about the whole section and not about one tile. The rows are
// rows of the grid, while RoleTotalCount gives the photos, so the two counters differ.
void Report(benchmark::State& state, ModelPreview const& model)
{
    state.counters["rows"] = model.rowCount();
    state.counters["photos"] = model.data(QModelIndex(), RoleTotalCount).toInt();
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_ReloadAndGroup(benchmark::State& state)
{
    ModelPreview& model = *Shared().model;
    // The peak starts again here, so that the memory used to build the shared grid does not hide
    // that of the reload.
    ResetPeak();
    for (auto _ : state)
        model.setData(QModelIndex(), false, RoleRefresh);
    Report(state, model);
}

// The reads that a reload makes before it groups, each alone: where the reload's time goes.
void BM_ReloadReads(benchmark::State& state)
{
    IDataSource& source = *Shared().source;
    double fetchMs = 0, similarMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(source.GetChildrenWithGeo(SystemID::AllPhotos, false));
        // One timer runs across both reads, so the second figure is the total less the first: 120
        // ms after the first read and 150 ms after the second give 120 and 30. Dividing by 1e6
        // turns nanoseconds into milliseconds.
        fetchMs = timer.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(source.GetSimilarPhotoId());
        similarMs = timer.nsecsElapsed() / 1e6 - fetchMs;
    }
    state.counters["children_with_places_ms"] = fetchMs;
    state.counters["similar_ids_ms"] = similarMs;
}

void BM_ResortAfterSortCommandChange(benchmark::State& state)
{
    ModelPreview& model = *Shared().model;
    ResetPeak();
    bool reversed = false;
    for (auto _ : state) {
        reversed = !reversed;
        auto const command = ByDay(reversed ? SortCommand::Direction1 : SortCommand::Direction0);
        // The command goes in through setData under its own role with an invalid index, as the
        // refresh and the selection do, and has to be wrapped in a QVariant for that.
        model.setData(QModelIndex(), QVariant::fromValue(command), RoleSortCommand);
    }
    Report(state, model);
}

// Every record of the section, as the commands on all of it take them.
void BM_AllRecords(benchmark::State& state)
{
    // The list comes back inside a QVariant, and taking it out as DataModels belongs to the time
    // measured. Its size is kept for the counter, which shows how many records the time stands
    // for.
    ModelPreview& model = *Shared().model;
    std::size_t records = 0;
    for (auto _ : state)
        records = model.data(QModelIndex(), RoleAllDataWithLost).value<DataModels>().size();
    state.counters["records"] = static_cast<double>(records);
    Report(state, model);
}

void BM_SelectAll(benchmark::State& state)
{
    ModelPreview& model = *Shared().model;
    ResetPeak();
    for (auto _ : state) {
        // The selection is cleared with the clock stopped, so each pass selects from an empty
        // selection. Without this, a second pass would find every photo selected already.
        state.PauseTiming();
        model.setData(QModelIndex(), QVariant::fromValue(std::vector<QString>()), RoleUnselectAll);
        state.ResumeTiming();
        model.setData(QModelIndex(), QVariant(), RoleSelectAll);
    }
    state.counters["selected"] = model.data(QModelIndex(), RoleSelectedCount).toInt();
    Report(state, model);
}

// The grid of All photos made in one of its other sorts: its first page (range 1 = 1) or all of it.
void BM_FirstGridInSort(benchmark::State& state)
{
    // The first argument is an index into this array, so 2 means SortName. The range 0 to 5 in the
    // registration has to change together with the array, or an index would run past its end.
    static int const sorts[] = {SortCommand::SortDateImported, SortCommand::SortLocation, SortCommand::SortName,
                                SortCommand::SortFormat,       SortCommand::SortPath,     SortCommand::SortCameraModel};
    SortCommand command;
    command.sortType = sorts[state.range(0)];
    bool const paged = state.range(1) != 0;
    // The page sizes are set on the class and not on one model, so they must be in place before
    // the model is constructed. A first size of 0 turns paging off and reads the grid whole.
    ModelPreview::SetPageSizes(paged ? 300 : 0, 1000);
    double ms = 0;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Each pass builds a model of its own over the shared source. The time is taken right
        // after the constructor, so neither rowCount() nor the destruction of the model at the end
        // of the pass is counted.
        auto model =
            std::make_unique<ModelPreview>(Shared().source, SystemID::AllPhotos, TILES, command, false, nullptr);
        ms = timer.nsecsElapsed() / 1e6;
        rows = model->rowCount();
        // The library expects seconds: 250 ms are passed as 0.25.
        state.SetIterationTime(ms / 1000);
    }
    // Puts paging back, since the setting would otherwise stay on for models made later in the
    // process.
    ModelPreview::SetPageSizes(300, 1000);
    state.counters["first_grid_ms"] = ms;
    state.counters["rows"] = rows;
    state.SetLabel(paged ? "in pages" : "whole");
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// Six sorts by two ways of reading make 12 cases. UseManualTime makes the library take the time
// from SetIterationTime instead of its own clock.
BENCHMARK(Kelvor::Brisken::Bench::BM_FirstGridInSort)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
// One pass for each repetition, so a figure is a single reload and not a mean over many. Least
// works out the "min" line from the five repetitions.
BENCHMARK(Kelvor::Brisken::Bench::BM_ReloadAndGroup)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);
BENCHMARK(Kelvor::Brisken::Bench::BM_ReloadReads)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);
BENCHMARK(Kelvor::Brisken::Bench::BM_ResortAfterSortCommandChange)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);
BENCHMARK(Kelvor::Brisken::Bench::BM_AllRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);
BENCHMARK(Kelvor::Brisken::Bench::BM_SelectAll)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor;
    using namespace Kelvor::Brisken::Bench;
    // The first callback builds the grid, the second destroys only the model; the source and the
    // catalogue stay in the static until the program ends. No benchmark may run after the second,
    // because they all dereference the model or use the shared grid.
    return RunInterfaceBenchmarks(
        argc, argv, [] { Shared(); }, [] { Shared().model.reset(); });
}
