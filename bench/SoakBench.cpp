// A long session's memory: the real tile-grid page, offscreen at 1280 x 800, over All photos of the
// generated catalogue of 100 000 photos (files are hard links to a few JPEGs), scrolled from the top to
// the bottom twice a page at a time with every thumbnail on screen arriving, then 200 photos opened one
// after another in the viewer's workspace, as the viewer opens them. That round runs twice; the
// resident memory after each must stay within 300 MiB, and the second must not be above the first:
// the thumbnail and face-preview caches keep to their one budget. Not part of the test run: it takes
// minutes (see the README).

#include "support/AllPhotosUIController.h"
#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"
#include "support/BenchTarget.h"
#include "support/GridPage.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/SortCommand.h"
#include "BriskenUI/UI/Tiles/PreviewViewPage.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/IWorkspaceWindow.h"
#include "SorventUtil/ImageCacheBudget.h"
#include "SorventUtil/PreviewService.h"
#include "SorventUtil/WorkspaceHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace Kelvor::Brisken::Bench {
namespace {

constexpr int TILES = 6;
constexpr int OPENED_PHOTOS = 200;
constexpr double RESIDENT_LIMIT_MIB = 300;
// Allocator noise between two equal rounds; a cache that grows adds far more.
constexpr double GROWTH_TOLERANCE_MIB = 8;

double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

bool WaitForThumbnails()
{
    return QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 30000);
}

class NoSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const&, bool) const override {}
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override {}
    int GetSelectedCount() const override { return 0; }
    int GetCount() const override { return Photos(); }
    DataModels GetSelectedData(bool) const override { return {}; }
};

class SoakUIController : public QObject, public AllPhotosUIController {
    Q_OBJECT
public:
    SoakUIController()
    {
        Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                 SLOT(OnGetUIController(IUIController*&)), false);
    }
    ISelecter* GetSelecter() override { return &selecter; }

    NoSelecter selecter;

public slots:
    void OnGetUIController(IUIController*& controller) { controller = this; }
};

// The viewer's window as far as its workspace needs one.
class ViewerWindow : public QObject, public Sorvent::IWorkspaceWindow {
public:
    bool DiscardUnsavedChanges() override { return true; }
    QAction* GetAction(Sorvent::MenuActionType) const override { return nullptr; }
    QList<QAction*> GetActions(Sorvent::MenuActionType) const override { return {}; }
    void AddAction(Sorvent::MenuActionType, QAction*) override {}
    void AddWorkspaceUser(Sorvent::IWorkspaceUser*) override {}
    void EditMainMenuSetup(QMenu*) override {}
    void EditContextMenuSetup(QMenu*) override {}
    QList<QString> GetLoadedPlugins() const override { return {}; }
};

struct Session {
    Catalogue catalogue;
    std::shared_ptr<IDataSource> source;
    std::unique_ptr<SoakUIController> ui;
    std::unique_ptr<ModelPreview> model;
    std::unique_ptr<PreviewViewPage> page;
    std::unique_ptr<ViewerWindow> window;
    Sorvent::WorkspaceHost* viewer = nullptr;
    int opened = 0;
    int pages = 0;

    Session()
    {
        catalogue.source.reset();
        catalogue.connection.reset();
        LinkPhotoFiles(catalogue);
        source = MetaDataSource::Create(catalogue.Open(), catalogue.handler);
        source->SetLocale("en_US");
        ui = std::make_unique<SoakUIController>();
        model = std::make_unique<ModelPreview>(source, SystemID::AllPhotos, TILES, ByDay(), false, nullptr);
        page = std::make_unique<PreviewViewPage>(*ui, nullptr);
        ShowGridPage(*page, *model);
        window = std::make_unique<ViewerWindow>();
        viewer = &Sorvent::WorkspaceHost::For(*window);
    }

    QListView* View() const { return page->GetViewWidget(); }

    void Paint() { PaintGrid(*View()); }

    bool WaitForWholeSection() const { return Bench::WaitForWholeSection(*model, 300000); }

    // From the top to the bottom a page at a time, every thumbnail on screen arriving at each stop.
    bool ScrollThrough()
    {
        QScrollBar* bar = View()->verticalScrollBar();
        bar->setValue(0);
        Paint();
        for (;;) {
            if (!WaitForThumbnails())
                return false;
            ++pages;
            if (bar->value() >= bar->maximum())
                return true;
            bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
            Paint();
        }
    }

    // The photos one after another, spread over the catalogue, as the viewer opens them.
    void OpenInViewer()
    {
        int const stride = std::max(1, Photos() / OPENED_PHOTOS);
        for (int i = 0; i < OPENED_PHOTOS; ++i) {
            QString const path = catalogue.File(QString("photos/IMG_%1.jpg").arg((i * stride + opened) % Photos()));
            QMetaObject::invokeMethod(viewer, "OnOpenFile", Qt::DirectConnection, Q_ARG(QString, path));
            QApplication::processEvents();
        }
        opened += OPENED_PHOTOS;
        QMetaObject::invokeMethod(viewer, "OnOpenFile", Qt::DirectConnection, Q_ARG(QString, QString()));
        QApplication::processEvents();
    }

    bool Round()
    {
        bool const scrolled = ScrollThrough() && ScrollThrough();
        OpenInViewer();
        QApplication::processEvents();
        return scrolled;
    }
};

std::unique_ptr<Session>& Shared()
{
    static std::unique_ptr<Session> session;
    return session;
}

void BM_LongSessionMemory(benchmark::State& state)
{
    auto& session = *Shared();
    double first = 0;
    double second = 0;
    for (auto _ : state) {
        if (!session.WaitForWholeSection()) {
            state.SkipWithError("the section did not finish loading");
            return;
        }
        if (!session.Round()) {
            state.SkipWithError("the thumbnails did not arrive");
            return;
        }
        first = ResidentMiB();
        if (!session.Round()) {
            state.SkipWithError("the thumbnails did not arrive");
            return;
        }
        second = ResidentMiB();
    }
    ReportTarget(state, "resident_after_first_round_MiB", first, RESIDENT_LIMIT_MIB, RESIDENT_LIMIT_MIB);
    ReportTarget(state, "resident_after_second_round_MiB", second, RESIDENT_LIMIT_MIB, RESIDENT_LIMIT_MIB);
    state.counters["growth_MiB"] = second - first;
    state.counters["growth_tolerance_MiB"] = GROWTH_TOLERANCE_MIB;
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["pages_scrolled"] = session.pages;
    state.counters["photos_opened"] = session.opened;
    state.counters["image_cache_MiB"] = Sorvent::ImageCacheBudget::Instance().GetUsed() / 1048576.0;
    state.counters["image_cache_budget_MiB"] = Sorvent::ImageCacheBudget::Instance().GetLimit() / 1048576.0;
    bool const held =
        first <= RESIDENT_LIMIT_MIB && second <= RESIDENT_LIMIT_MIB && second - first <= GROWTH_TOLERANCE_MIB;
    state.counters["held"] = held ? 1 : 0;
    if (held)
        return;
    // Google Benchmark prints no counters with an error: the figures go into its text.
    static std::string failure;
    failure = "the resident memory passed 300 MiB or grew in the second round: " + std::to_string(first) +
              " MiB after the first round, " + std::to_string(second) + " MiB after the second";
    state.SkipWithError(failure.c_str());
}

} // namespace
} // namespace Kelvor::Brisken::Bench

BENCHMARK(Kelvor::Brisken::Bench::BM_LongSessionMemory)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    using namespace Kelvor::Brisken::Bench;
    return RunInterfaceBenchmarks(
        argc, argv, [] { Shared() = std::make_unique<Session>(); }, [] { Shared().reset(); });
}

#include "SoakBench.moc"
