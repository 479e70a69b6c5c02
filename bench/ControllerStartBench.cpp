// Start-up of the application controller on the generated catalogue of 100 000 photos: the
// controller's construction with the catalogue opened and migrated, CreateSource with its start-up
// clean-ups, and the model factory's grid of All photos grouped by day.

#include "support/AllPhotosUIController.h"
#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SortCommand.h"

#include "BriskenInt/IUIController.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

// Built once and kept for the whole process, so all repetitions start the controller on the same
// catalogue.
Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

// Each repetition calls this function anew for a single iteration, so the counters hold the
// figures of one start and need no averaging. The UI object is declared outside the loop because
// the controller is given it and must not outlive it.
void BM_ControllerStart(benchmark::State& state)
{
    AllPhotosUIController ui;
    double startMs = 0, modelMs = 0, peak = 0;
    int rows = 0, sortType = -1;
    for (auto _ : state) {
        state.PauseTiming();
        Util::ObjectsConnector::Reset();
        // Peak memory is counted from here, so what building the catalogue took does not hide the
        // peak of the start itself.
        ResetPeak();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        auto controller = std::make_unique<ControllerBrisken>(ui, nullptr);
        controller->CreateSource();
        startMs = timer.nsecsElapsed() / 1e6;
        IModelFactory::Initialaizer init;
        init.id = SystemID::AllPhotos;
        auto const models = static_cast<IModelFactory&>(*controller).CreateModel(IModelFactory::Preview, init);
        // The timer runs on from the start, so the first part is taken off: 900 ms in all with a
        // start of 600 leaves 300 for the model.
        modelMs = timer.nsecsElapsed() / 1e6 - startMs;
        state.PauseTiming();
        // Read while the controller and the grid are both still alive.
        peak = PeakMiB();
        if (models.size() != 1) {
            state.SkipWithError("no grid was made");
            // SkipWithError does not leave the loop by itself, and the lines below read models[0],
            // so the break is needed when no model came back.
            break;
        }
        rows = models[0]->rowCount();
        // An invalid index asks the model about the grid as a whole and not about one row.
        sortType = models[0]->data(QModelIndex(), RoleSortCommand).value<SortCommand>().sortType;
        if (models[0]->data(QModelIndex(), RoleTotalCount).toInt() != Photos())
            state.SkipWithError("the grid does not hold every photo");
        // Tearing the controller down is kept out of the iteration's time.
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["start_ms"] = startMs;
    state.counters["create_model_ms"] = modelMs;
    state.counters["rows"] = rows;
    state.counters["sort_type"] = sortType;
    state.counters["peak_MiB"] = peak;
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// One iteration in each of five repetitions gives five separate starts, and min reports the least
// of them.
BENCHMARK(Kelvor::Brisken::Bench::BM_ControllerStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor::Brisken::Bench;
    // The argument is evaluated before the call, so the catalogue exists before the runner begins.
    return RunControllerBenchmarks(argc, argv, Shared());
}
