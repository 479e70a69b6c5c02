// The real tile-grid page, offscreen at 1280 x 800, over All photos grouped by day on the generated
// catalogue of 100 000 photos whose files are hard links to a few JPEGs: the first complete paint
// once the model is ready (and the time until the visible thumbnails are in), a scroll step, a
// rubber-band move, and how many thumbnails were decoded against the tiles on screen.

#include "support/AllPhotosUIController.h"
#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"
#include "support/BenchTarget.h"
#include "support/GridPage.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SortCommand.h"
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"
#include "BriskenUI/UI/Tiles/PreviewViewPage.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IToolTipProvider.h"
#include "SorventUtil/PreviewService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Kelvor::Brisken::Bench {
namespace {

// The benchmarks drive one shared Grid, which owns the catalogue, the data source, the model and
// the page. The first closes the page and builds model and page afresh, the second reuses an open
// page or makes one, and the third takes the page as it stands, so a page has to be shown before
// it runs. An observer set by the Grid counts the thumbnail decodes, which the first two zero
// before the part they report.
bool WaitForThumbnails()
{
    return QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 30000);
}

constexpr int TILES = 6;

// The selection is a set of ids, so an id selected again by a later band move still counts once.
// SelectItems and UnselectAll are const, hence the mutable set.
class CountingSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const& ids, bool flag) const override
    {
        for (auto const& id : ids)
            flag ? void(selected.insert(id)) : void(selected.erase(id));
    }
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override { selected.clear(); }
    int GetSelectedCount() const override { return static_cast<int>(selected.size()); }
    int GetCount() const override { return Photos(); }
    DataModels GetSelectedData(bool) const override { return {}; }
    mutable std::set<QString> selected;
};

// QObject comes first among the bases because moc requires it, and the moc output is included at
// the end of the file because the class is declared in a source file.
class GridUIController : public QObject, public AllPhotosUIController {
    Q_OBJECT
public:
    GridUIController()
    {
        Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                 SLOT(OnGetUIController(IUIController*&)), false);
    }
    ISelecter* GetSelecter() override { return &selecter; }

    CountingSelecter selecter;

public slots:
    void OnGetUIController(IUIController*& controller) { controller = this; }
};

// Members are destroyed in reverse order, so the page goes before the model and the controller it
// was given, and the model before its source.
struct Grid {
    Catalogue catalogue;
    std::shared_ptr<IDataSource> source;
    std::unique_ptr<GridUIController> ui;
    std::unique_ptr<ModelPreview> model;
    std::unique_ptr<PreviewViewPage> page;
    std::atomic<int> decodes{0};
    std::mutex decodedMutex;
    std::set<QString> decoded;

    Grid()
    {
        catalogue.source.reset();
        catalogue.connection.reset();
        LinkPhotoFiles(catalogue);
        source = MetaDataSource::Create(catalogue.Open(), catalogue.handler);
        source->SetLocale("en_US");
        ui = std::make_unique<GridUIController>();
        // The observer holds a pointer to this Grid, which stays valid because the only Grid is a
        // static one. An atomic counter and a locked set let it run on several threads at once;
        // the set counts a file decoded twice as one.
        Sorvent::PreviewService::Instance().SetDecodeObserver([this](ioPath const& path) {
            ++decodes;
            std::lock_guard<std::mutex> lock(decodedMutex);
            decoded.insert(path.toQString());
        });
    }

    void MakeModel()
    {
        // An open page has to be closed first, since the assignment destroys the model that page
        // shows. The new model is built before the old one goes, so for a moment both are in
        // memory.
        model = std::make_unique<ModelPreview>(source, SystemID::AllPhotos, TILES, ByDay(), false, nullptr);
    }

    void ShowPage()
    {
        page = std::make_unique<PreviewViewPage>(*ui, nullptr);
        ShowGridPage(*page, *model);
    }

    QListView* View() const { return page->GetViewWidget(); }

    void Paint() { PaintGrid(*View()); }

    bool WaitForWholeSection() const { return Bench::WaitForWholeSection(*model, 120000); }

    // Walks the lines from the top of the section and stops at the first one starting below the
    // viewport. A line that shows only in part counts with all its tiles: one with a RoleCount of
    // 6 and a single pixel in view adds 6.
    int VisibleTiles() const
    {
        int tiles = 0;
        QRect const area = View()->viewport()->rect();
        for (int row = 0; row < model->rowCount(); ++row) {
            QModelIndex const index = model->index(row, 0);
            QRect const rect = View()->visualRect(index);
            if (rect.top() > area.bottom())
                break;
            if (rect.intersects(area) &&
                index.data(RoleItemType).value<IItemModelPreview::Type>() == IItemModelPreview::Row)
                tiles += index.data(RoleCount).toInt();
        }
        return tiles;
    }

    void Close()
    {
        page.reset();
        QApplication::processEvents();
    }
};

Grid& Shared()
{
    static Grid grid;
    return grid;
}

void BM_FirstCompletePaint(benchmark::State& state)
{
    Grid& grid = Shared();
    double thumbnailsMs = 0;
    int visible = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid.Close();
        Sorvent::PreviewService::Instance().ClearCache();
        grid.MakeModel();
        grid.decodes = 0;
        ResetPeak();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        grid.ShowPage();
        grid.Paint();
        state.PauseTiming();
        if (!WaitForThumbnails())
            state.SkipWithError("the thumbnails did not arrive");
        // The benchmark's own time stops after the paint, but this timer started before ShowPage
        // and kept running, so its figure covers page, paint and thumbnails together.
        thumbnailsMs = timer.nsecsElapsed() / 1e6;
        visible = grid.VisibleTiles();
        state.ResumeTiming();
    }
    state.counters["visible_tiles"] = visible;
    state.counters["thumbnails_decoded"] = grid.decodes.load();
    state.counters["thumbnails_in_ms"] = thumbnailsMs;
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_ScrollStep(benchmark::State& state)
{
    Grid& grid = Shared();
    if (!grid.page) {
        grid.MakeModel();
        grid.ShowPage();
        grid.Paint();
    }
    // The step is measured over the whole section: lines still arriving in pages would stop the
    // scroll at the end of the part read so far.
    if (!grid.WaitForWholeSection())
        state.SkipWithError("the section did not finish loading");
    QScrollBar* bar = grid.View()->verticalScrollBar();
    bar->setValue(0);
    grid.Paint();
    if (!WaitForThumbnails())
        state.SkipWithError("the thumbnails did not arrive");
    // The counts are cleared only once the thumbnails of the first screen are in, so that they
    // hold what the scrolling decodes.
    grid.decodes = 0;
    grid.decoded.clear();
    int steps = 0;
    int const start = bar->value();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        // The bar clamps the value at its end. With a singleStep of 1, 60 iterations move 180
        // lines; a lower lines_scrolled means the end was reached.
        bar->setValue(bar->value() + bar->singleStep() * 3);
        QApplication::processEvents();
        grid.View()->viewport()->repaint();
        ++steps;
    }
    ReportTarget(state, "step_ms", steps ? timer.nsecsElapsed() / 1e6 / steps : 0, 10, 10);
    // The list scrolls by lines: a step is three lines, as one wheel notch.
    state.counters["lines_scrolled"] = bar->value() - start;
    state.counters["lines"] = grid.model->rowCount();
    state.counters["row_widgets_alive"] = grid.page->findChildren<ItemRowTiles*>().size();
    state.counters["distinct_files_decoded"] = static_cast<double>(grid.decoded.size());
    state.counters["line_height"] = grid.View()->visualRect(grid.model->index(1, 0)).height();
    // The step time was read before this wait, while the decodes are read after it, so thumbnails
    // still under way count in thumbnails_per_step.
    if (!WaitForThumbnails())
        state.SkipWithError("the thumbnails did not arrive");
    state.counters["thumbnails_per_step"] = steps ? double(grid.decodes.load()) / steps : 0;
    state.counters["visible_tiles"] = grid.VisibleTiles();
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_RubberBandMove(benchmark::State& state)
{
    Grid& grid = Shared();
    QWidget* viewport = grid.View()->viewport();
    grid.View()->verticalScrollBar()->setValue(0);
    grid.Paint();
    QPoint const start(5, 60);
    QCursor::setPos(viewport->mapToGlobal(start));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    int y = start.y();
    int direction = 1;
    for (auto _ : state) {
        // The position swings between two limits and turns after passing one. In a viewport 700
        // high it runs from 60 to 681, past the limit of 680, then comes back to 37, below 40, and
        // turns again.
        y += direction * 23;
        if (y > viewport->height() - 20 || y < 40)
            direction = -direction;
        QPoint const local(900, y);
        QPoint const global = viewport->mapToGlobal(local);
        QCursor::setPos(global);
        // A move has no button of its own, hence NoButton, while LeftButton among the held ones
        // keeps it a drag. sendEvent delivers it before returning, so the paint that follows comes
        // after the move was handled.
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        grid.Paint();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(900, y));
    state.counters["selected"] = grid.ui->selecter.GetSelectedCount();
    state.counters["peak_MiB"] = PeakMiB();
}

} // namespace
} // namespace Kelvor::Brisken::Bench

BENCHMARK(Kelvor::Brisken::Bench::BM_FirstCompletePaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);
BENCHMARK(Kelvor::Brisken::Bench::BM_ScrollStep)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(Kelvor::Brisken::Bench::BM_RubberBandMove)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char** argv)
{
    using namespace Kelvor;
    using namespace Kelvor::Brisken::Bench;
    return RunInterfaceBenchmarks(
        argc, argv, [] { Shared(); },
        [] {
            // The static Grid is destroyed only after main returns, so the widgets and the model
            // are let go here, the page before the model it shows.
            Shared().Close();
            Shared().model.reset();
            Sorvent::PreviewService::Instance().SetDecodeObserver({});
        });
}

#include "TileGridBench.moc"
