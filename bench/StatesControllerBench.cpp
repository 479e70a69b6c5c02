// The empty-state controller after 1 000 photos of the generated 100 000-photo catalogue went to the
// archive while All photos is shown grouped by day: from the change report to the regrouped grid, over
// the real application controller and its tile-grid model; with the grid still reading the section in
// pages (0) and with the whole section read (1).

#include "support/AllPhotosUIController.h"
#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"
#include "support/BenchTarget.h"

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/BriskenStatesController.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenInt/IUIController.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Kelvor::Brisken::Bench {
namespace {

Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

constexpr int MOVED = 1000;

// Every hundredth photo, from `offset` on: the moved photos lie in many day groups.
std::vector<QString> PhotosToMove(int offset)
{
    Shared();
    std::vector<QString> ids;
    for (int i = offset; i < Photos() && ids.size() < MOVED; i += 100)
        ids.push_back(PhotoId(i));
    return ids;
}

void MoveToArchive(std::vector<QString> const& ids)
{
    auto connection = Shared().Open();
    QStringList quoted;
    for (auto const& id : ids)
        quoted.append(QString("'%1'").arg(id));
    Run(*connection, QString("UPDATE data SET is_deleted = 1 WHERE id IN (%1)").arg(quoted.join(',')));
}

void BM_MovedToArchiveFromAllPhotos(benchmark::State& state)
{
    // Every hundredth photo is moved: a smaller catalogue has too few of them, which is said, not measured.
    if (Photos() / 100 < MOVED) {
        std::string const why = "the catalogue's " + std::to_string(Photos()) + " photos give fewer than " +
                                std::to_string(MOVED) + " to move (BRISKEN_BENCH_PHOTOS of 100000 or more)";
        state.SkipWithError(why.c_str());
        return;
    }
    AllPhotosUIController ui;
    Util::ObjectsConnector::Reset();
    auto controller = std::make_unique<ControllerBrisken>(ui, nullptr);
    controller->CreateSource();
    IModelFactory::Initialaizer tree;
    tree.id = SystemID::Root;
    controller->CreateModel(IModelFactory::Tree, tree);
    IModelFactory::Initialaizer grid;
    grid.id = SystemID::AllPhotos;
    auto const models = controller->CreateModel(IModelFactory::Preview, grid);
    if (models.size() != 1) {
        state.SkipWithError("no grid was made");
        return;
    }
    // Arg 1: the grid has read the whole section first, as it has a while after it was opened.
    if (state.range(0) == 1) {
        benchmark::DoNotOptimize(models[0]->data(QModelIndex(), RoleAllDataWithLost));
#ifdef __GLIBC__
        // The whole-section copy that forced the read is gone; the heap it took goes back to the
        // system, so that the process holds what a grid read in pages holds.
        malloc_trim(0);
#endif
    }
    BriskenStatesController states(controller.get(), controller.get());
    static int repetition = 0;
    double ms = 0, peak = 0, held = 0;
    int before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto const ids = PhotosToMove(repetition++);
        MoveToArchive(ids);
        before = models[0]->data(QModelIndex(), RoleTotalCount).toInt();
        ResetPeak();
        // The peak counts what the process already holds (the catalogue and the grid's records);
        // what the change adds on top of it is reported apart.
        held = PeakMiB();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        states.OnDataUpdated(CheckStateReason::MovedToArchive, BriskenState::ViewAllPhoto, BriskenState::Default, ids);
        ms = timer.nsecsElapsed() / 1e6;
        state.PauseTiming();
        peak = PeakMiB();
        after = models[0]->data(QModelIndex(), RoleTotalCount).toInt();
        // A skip ends the loop with the timer paused: resuming it after the skip would abort the run.
        if (before - after != MOVED) {
            state.SkipWithError("the grid did not drop exactly the moved photos");
            break;
        }
        state.ResumeTiming();
    }
    if (state.error_occurred())
        return;
    ReportTarget(state, "on_data_updated_ms", ms, 100, 150);
    state.counters["grid_after"] = after;
    state.counters["groups_after"] = models[0]->rowCount();
    ReportTarget(state, "peak_MiB", peak, 200, 200);
    state.counters["held_MiB"] = held;
    state.counters["added_MiB"] = peak - held;
    controller.reset();
}

} // namespace
} // namespace Kelvor::Brisken::Bench

BENCHMARK(Kelvor::Brisken::Bench::BM_MovedToArchiveFromAllPhotos)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor::Brisken::Bench;
    return RunControllerBenchmarks(argc, argv, Shared());
}
