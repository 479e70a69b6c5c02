// The search field's suggestions on the generated catalogue of 100 000 photos: from the end of
// the typing pause (the pause timer firing) until the suggestion model is filled and its popup
// asked to show, for texts with few and with many matches.

#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/UI/Search/SearchPanel.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

// The benchmarks choose a text by its index, so the range 0 to 5 in the registrations has to
// follow the length of this list. BM_StoreReads takes the first entry, which therefore has to stay
// first.
char const* const TEXTS[] = {"IMG_4242", "IMG_42", "Album 17", "Place 3", "Tag 1", "zzz"};
// The suggestions after the pause, for every text, at a million photos as at 100 000.
constexpr double TARGET_MS = 50;

class Factory : public IModelFactory {
public:
    // A request for the search model gets the one that the benchmark made, and any other type gets
    // an empty list. The pointer is not owned here: Field keeps the model alive and sets the
    // pointer before the panel is built.
    std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const&) override
    {
        return type == Search ? std::vector<QAbstractListModel*>{model} : std::vector<QAbstractListModel*>{};
    }
    QAbstractListModel* model = nullptr;
};

// The screen state machine as far as the panel needs it: the model factory.
class Controller : public QObject, public IUIController {
    Q_OBJECT
public:
    // Registers OnGet under the controller's ID, so code that asks the connector for a controller
    // receives this object. SLOT turns the signature into text, so it has to match the declaration
    // of OnGet; the compiler does not check it.
    Controller()
    {
        Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                 SLOT(OnGet(IUIController*&)), false);
    }
    // Fixed answers for the rest of the interface: null, false, 0 or a constant state. Only
    // GetModelFactory() returns something that works.
    IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return nullptr; }
    void ShowToolTip(Sorvent::IToolTipProvider*) const override {}
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return BriskenState::ViewAllPhoto; }
    BriskenState GetPreviousState() const override { return BriskenState::Default; }
    BriskenState GetEmptyTargetState() const override { return BriskenState::Default; }
    ISelecter* GetSelecter() override { return nullptr; }
    IModelFactory* GetModelFactory() override { return &factory; }

    Factory factory;

public slots:
    // The answer goes back through the reference, so the caller's own pointer is set when the slot
    // returns.
    void OnGet(IUIController*& controller) { controller = this; }
};

// The order of the members matters. The controller is registered before the constructor's body
// builds the panel, and on destruction the panel goes first, then the controller, the model and
// the source.
struct Field {
    Catalogue catalogue;
    std::shared_ptr<IDataSource> source;
    std::unique_ptr<ModelSearch> model;
    Controller controller;
    std::unique_ptr<SearchPanel> panel;

    Field()
    {
        catalogue.source.reset();
        catalogue.connection.reset();
        source = MetaDataSource::Create(catalogue.Open(), catalogue.handler);
        source->SetLocale("en_US");
        model = std::make_unique<ModelSearch>(std::dynamic_pointer_cast<ISearchSource>(source), nullptr);
        // Set before the panel is constructed, so that a panel asking the factory for its model
        // gets this one and not a null pointer.
        controller.factory.model = model.get();
        panel = std::make_unique<SearchPanel>();
        panel->resize(300, 32);
        // Shown, so that the popup opens for a visible widget as it does in use.
        panel->show();
    }
};

Field& Shared()
{
    static Field field;
    return field;
}

void BM_SuggestionsAfterThePause(benchmark::State& state)
{
    Field& field = Shared();
    QString const text = TEXTS[state.range(0)];
    ResetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        // The text is entered with the clock stopped, so what the panel does on the edit itself is
        // left out of the time.
        field.panel->GetComboBox()->setEditText(text);
        state.ResumeTiming();
        // Emits the timer's signal at once instead of waiting for the pause to run out. The slots
        // connected to it in this thread run before the call returns, so their work falls inside
        // the measured time.
        QMetaObject::invokeMethod(&field.panel->GetPauseTimer(), "timeout");
    }
    state.SetLabel(text.toStdString());
    state.counters["rows"] = field.model->rowCount();
    state.counters["peak_MiB"] = PeakMiB();
    // The target is only printed beside the time for comparison; going over it does not fail the
    // benchmark.
    state.counters["target_ms"] = TARGET_MS;
}

// The store's part alone: the suggestion model filled without the panel and its popup.
void BM_SuggestionModelOnly(benchmark::State& state)
{
    // Uses the same texts and the same model as BM_SuggestionsAfterThePause, so the difference
    // between the two is the share of the panel and its popup: 40 ms there and 30 ms here would
    // leave 10 ms.
    Field& field = Shared();
    QString const text = TEXTS[state.range(0)];
    for (auto _ : state)
        field.model->SearchByStr(text);
    state.SetLabel(text.toStdString());
    state.counters["rows"] = field.model->rowCount();
}

// Each read of the search store alone, for the text "IMG_4242": where the model's time goes.
void BM_StoreReads(benchmark::State& state)
{
    ISearchSource const& store = *Shared().source;
    QString const text = TEXTS[0];
    // The names become the names of the counters. The lambdas hold the store and the text by
    // reference, which works because both outlive the list.
    std::vector<std::pair<char const*, std::function<void()>>> const reads{
        {"photos_ms", [&] { benchmark::DoNotOptimize(store.SearchPhotos(text)); }},
        {"albums_ms", [&] { benchmark::DoNotOptimize(store.SearchAlbums(text)); }},
        {"tags_ms", [&] { benchmark::DoNotOptimize(store.SearchTags(SystemID::Tags, text)); }},
        {"cities_ms", [&] { benchmark::DoNotOptimize(store.SearchCities(text)); }},
        {"countries_ms", [&] { benchmark::DoNotOptimize(store.SearchCountries(text)); }},
    };
    for (auto _ : state) {
        for (auto const& [name, read] : reads) {
            // A new timer for each read, so the figures do not add up from one to the next: 12 500
            // 000 ns is reported as 12.5 ms for that read alone. The benchmark's own time is about
            // the sum of the five.
            QElapsedTimer timer;
            timer.start();
            read();
            state.counters[name] = timer.nsecsElapsed() / 1e6;
        }
    }
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// DenseRange includes both ends, so this gives six cases, one for each text, with five single
// passes each.
BENCHMARK(Kelvor::Brisken::Bench::BM_SuggestionsAfterThePause)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

BENCHMARK(Kelvor::Brisken::Bench::BM_SuggestionModelOnly)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

// No argument is registered, because the text is fixed inside the function.
BENCHMARK(Kelvor::Brisken::Bench::BM_StoreReads)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor;
    using namespace Kelvor::Brisken::Bench;
    // The first callback builds the field, the second destroys the panel alone. The controller,
    // the model and the source remain in the static until the program ends, and
    // BM_SuggestionsAfterThePause cannot run once the panel is gone.
    return RunInterfaceBenchmarks(
        argc, argv, [] { Shared(); }, [] { Shared().panel.reset(); });
}

#include "PanelsSearchBench.moc"
