// The album chooser over 10 000 albums: from building the dialog until its first paint is done,
// and each paint pass while the list scrolls a page at a time.

#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Model/ModelAllAlbumsPreviewSimple.h"
#include "BriskenUI/UI/Dialogs/AddPhotoToAlbumDialog.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

constexpr int ALL_ALBUMS = 10000;

// Serves the one model type asked for here and returns an empty list for the others. `source` has
// to be set before the dialog asks for its model.
class AlbumFactory : public IModelFactory {
public:
    std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const& init) override
    {
        if (type != AllAlbumsPreviewSimple)
            return {};
        return {new ModelAllAlbumsPreviewSimple(source, init.parent)};
    }
    std::shared_ptr<IDataSource> source;
};

// The generated catalogue grown to 10 000 albums.
struct Albums {
    // Declared first and so destroyed last: the factory's source was created with this catalogue's
    // handler.
    Catalogue catalogue;
    AlbumFactory factory;
    QWidget window;

    Albums()
    {
        AddAlbums();
        // The albums were inserted by statements on the connection, not through the source. The
        // old source and connection are therefore let go and a new source is created over the
        // reopened catalogue, which already holds all the rows.
        catalogue.source.reset();
        catalogue.connection.reset();
        factory.source = MetaDataSource::Create(catalogue.Open(), catalogue.handler);
        window.resize(1280, 900);
        window.show();
    }

    void AddAlbums()
    {
        // One transaction and two reused statements serve all the inserts, instead of a commit for
        // each album.
        auto transaction = catalogue.connection->StartTransaction("bench: more albums");
        auto data = transaction->Write(DatabaseArtifact::InsertToDataTable);
        auto child = transaction->Write(DatabaseArtifact::InsertToChildTable);
        for (int a = ALBUMS; a < ALL_ALBUMS; ++a) {
            data->Exec({{":id", Id('a', a)},
                        {":name", QString("Album %1").arg(a)},
                        {":type", 2},
                        {":path", QVariant(QVariant::String)},
                        {":date_time", QVariant(QVariant::DateTime)},
                        {":file_size", 0},
                        {":geo_id", QVariant(QVariant::ULongLong)}});
            // Positions count from 1 while the ids count from 0, so the last album, 9999, gets
            // position 10000.
            child->Exec({{":id", SystemID::AllAlbums}, {":child", Id('a', a)}, {":num", a + 1}});
        }
        transaction->Commit();
    }
};

Albums& Shared()
{
    // Built on the first call and then shared by both benchmarks. It holds a QWidget, so that call
    // must come after the QApplication exists.
    static Albums albums;
    return albums;
}

QListView& List(AddPhotoToAlbumDialog& dialog)
{
    // Looks the view up by its object name, so the dialog must hold a QListView called "listView";
    // the pointer is dereferenced without a check.
    return *dialog.findChild<QListView*>("listView");
}

void BM_DialogShown(benchmark::State& state)
{
    Albums& albums = Shared();
    ResetPeak();
    int count = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        AddPhotoToAlbumDialog dialog(&albums.factory, &albums.window);
        dialog.show();
        // Delivers the events that showing the dialog has posted. The repaint after it paints at
        // once instead of queueing an update, so the painting falls inside the measured time.
        QCoreApplication::processEvents();
        List(dialog).viewport()->repaint();
        // The time is taken before the dialog goes out of scope, so its destruction is not
        // counted.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        count = dialog.GetAlbumsCount();
    }
    state.counters["albums"] = count;
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_ScrollPaintPass(benchmark::State& state)
{
    Albums& albums = Shared();
    AddPhotoToAlbumDialog dialog(&albums.factory, &albums.window);
    dialog.show();
    QCoreApplication::processEvents();
    auto& list = List(dialog);
    auto* bar = list.verticalScrollBar();
    double worst = 0;
    for (auto _ : state) {
        int const next = bar->value() + bar->pageStep();
        // Goes back to the top once a full page no longer fits: with a maximum of 950 and a page
        // of 100, 900 is followed by 0. The scrolling is done before the timer starts, so only the
        // repaint is measured.
        bar->setValue(next > bar->maximum() ? 0 : next);
        QElapsedTimer timer;
        timer.start();
        list.viewport()->repaint();
        double const seconds = timer.nsecsElapsed() / 1e9;
        worst = std::max(worst, seconds * 1e3);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst;
    state.counters["peak_MiB"] = PeakMiB();
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// UseManualTime makes the reported time the one passed to SetIterationTime, not the loop's own.
BENCHMARK(Kelvor::Brisken::Bench::BM_DialogShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Kelvor::Brisken::Bench::BM_ScrollPaintPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv)
{
    using namespace Kelvor::Brisken::Bench;
    // Shared() is handed over in a lambda and not called here, because main has made no
    // QApplication and the shared window needs one.
    return RunInterfaceBenchmarks(
        argc, argv, [] { Shared(); }, [] {});
}
