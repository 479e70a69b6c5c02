// Start-up of the application controller on the generated catalogue of 100 000 photos: the
// controller's construction with the catalogue opened and migrated, CreateSource with its start-up
// clean-ups, and the model factory's grid of All photos grouped by day.

#include "support/BenchCatalogue.h"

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

// The screen state machine as far as the controller needs it at start: All photos on screen.
class StartUIController : public IUIController {
public:
    IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return nullptr; }
    void ShowToolTip(Sorvent::IToolTipProvider* provider) const override { delete provider; }
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return BriskenState::ViewAllPhoto; }
    BriskenState GetPreviousState() const override { return BriskenState::Default; }
    BriskenState GetEmptyTargetState() const override { return BriskenState::Default; }
    ISelecter* GetSelecter() override { return nullptr; }
    IModelFactory* GetModelFactory() override { return nullptr; }
};

Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

void BM_ControllerStart(benchmark::State& state)
{
    StartUIController ui;
    double startMs = 0, modelMs = 0, peak = 0;
    int rows = 0, sortType = -1;
    for (auto _ : state) {
        state.PauseTiming();
        Util::ObjectsConnector::Reset();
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
        modelMs = timer.nsecsElapsed() / 1e6 - startMs;
        state.PauseTiming();
        peak = PeakMiB();
        if (models.size() != 1) {
            state.SkipWithError("no grid was made");
            break;
        }
        rows = models[0]->rowCount();
        sortType = models[0]->data(QModelIndex(), RoleSortCommand).value<SortCommand>().sortType;
        if (models[0]->data(QModelIndex(), RoleTotalCount).toInt() != PHOTOS)
            state.SkipWithError("the grid does not hold every photo");
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["start_ms"] = startMs;
    state.counters["create_model_ms"] = modelMs;
    state.counters["rows"] = rows;
    state.counters["sort_type"] = sortType;
    state.counters["peak_MiB"] = peak;
}

double Least(std::vector<double> const& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace
} // namespace Kelvor::Brisken::Bench

BENCHMARK(Kelvor::Brisken::Bench::BM_ControllerStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto& catalogue = Brisken::Bench::Shared();
    // The controller opens the catalogue itself; the generator's connection is closed first.
    catalogue.source.reset();
    catalogue.connection.reset();
    qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(QString::fromUtf8(BRISKEN_GEO_DATABASE_PATH)).absolutePath().toUtf8());
    App::Application::SetSettingsManager(App::SettingsManager::Create(catalogue.File("Brisken.ini")));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    App::Application::SetSettingsManager(nullptr);
    return 0;
}
