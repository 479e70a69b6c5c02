// A click in the navigation tree of the real workspace on the generated catalogue: the
// time from the click to the first paint of the grid that shows the clicked item, and the peak memory.
// The click reaches the screen state machine as the tree's own click does; the grid is on screen at
// 1280×800 (offscreen unless a display is given).

#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"
#include "support/BenchTarget.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/WorkspaceWidget.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/AlertBox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

// Notes when the watched widget is painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

struct Workspace {
    Workspace()
    {
        BriskenUiController::SetApplicationActive([] { return true; });
        Util::AlertBox::SetAnswerProvider([](Util::AlertBox const&) { return QMessageBox::Ok; });
        widget = std::make_unique<WorkspaceWidget>();
        widget->resize(1280, 800);
        widget->show();
        ui = widget->GetUiController();
    }
    ~Workspace()
    {
        widget.reset();
        Util::AlertBox::SetAnswerProvider({});
        BriskenUiController::SetApplicationActive({});
    }

    QWidget* Viewport() const { return ui->GetPreviewPage()->GetViewWidget()->viewport(); }

    // Clicks the item and turns the event loop until the grid showing it has painted; the
    // milliseconds from the click, or -1 when that did not happen within ten seconds.
    double Click(QString const& id)
    {
        PaintWatch watch;
        Viewport()->installEventFilter(&watch);
        QElapsedTimer timer;
        timer.start();
        BriskenEvent click(BriskenEvent::TreeItemClicked, {{BriskenEvent::KEY_ID, id}});
        ui->HandleBriskenEvent(click);
        QDeadlineTimer deadline(10000);
        auto shows = [&] { return ui->GetController()->GetCurrentIDModelPreview() == id; };
        while (!(watch.painted && shows()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        double const ms = timer.nsecsElapsed() / 1e6;
        Viewport()->removeEventFilter(&watch);
        return watch.painted && shows() ? ms : -1;
    }

    // Lets the work that a screen leaves behind (counts, thumbnails) end before the next click.
    static void Settle() { QTest::qWait(1500); }

    std::unique_ptr<WorkspaceWidget> widget;
    BriskenUiController* ui = nullptr;
};

Workspace& Screen()
{
    static Workspace workspace;
    return workspace;
}

QString Target(int which)
{
    switch (which) {
    case 0:
        return SystemID::AllPhotos;
    case 1:
        return SystemID::Unordered;
    default:
        return SystemID::AllAlbums;
    }
}

void BM_TreeClickToPaintedGrid(benchmark::State& state)
{
    Workspace& workspace = Screen();
    QString const target = Target(static_cast<int>(state.range(0)));
    // Every click comes from another screen, as a user's does.
    QString const before = target == SystemID::Unordered ? SystemID::AllAlbums : SystemID::Unordered;
    double ms = 0, peak = 0;
    for (auto _ : state) {
        workspace.Click(before);
        Workspace::Settle();
        ResetPeak();
        ms = workspace.Click(target);
        peak = PeakMiB();
        if (ms < 0) {
            state.SkipWithError("the grid of the clicked item was not painted");
            return;
        }
        state.SetIterationTime(ms / 1000);
        Workspace::Settle();
    }
    ReportTarget(state, "click_to_paint_ms", ms, 100, 150);
    ReportTarget(state, "peak_MiB", peak, 150, 300);
    state.SetLabel(target.toStdString());
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// 0 All photos by day, 1 Unsorted, 2 All albums.
BENCHMARK(Kelvor::Brisken::Bench::BM_TreeClickToPaintedGrid)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor::Brisken::Bench;
    return RunControllerBenchmarks(argc, argv, Shared());
}
