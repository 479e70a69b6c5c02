// A click in the navigation tree of the real workspace on the generated catalogue: the
// time from the click to the first paint of the grid that shows the clicked item, and the peak memory.
// The click reaches the screen state machine as the tree's own click does; the grid is on screen at
// 1280×800 (offscreen unless a display is given). Every section of the tree is clicked, and All photos
// in each of its sorts; the benchmark's copy of the catalogue gets a large album, favourites, archived
// photos and similar-photo clusters first, which the generated one has not.

#include "support/BenchCatalogue.h"
#include "support/BenchRunner.h"
#include "support/BenchTarget.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SortCommand.h"
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Workspace/WorkspaceWidget.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/AlertBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Bench {
namespace {

QString const PHOTO_NUMBER = QStringLiteral("CAST(substr(id, 2) AS INTEGER)");
// The album of the generated catalogue that gets a tenth of the photos besides its own.
QString BigAlbum()
{
    return Id('a', 0);
}

// The sections the generated catalogue leaves empty or small, filled in the benchmark's own copy:
// a tenth of the photos more in one album, a twentieth in the favourites, one in a hundred archived
// and four in a hundred in clusters of four similar photos.
void Enrich(Ambrel::IDataBaseConnection& connection)
{
    auto transaction = connection.StartTransaction("bench: enrich");
    QString const photos = QStringLiteral(" FROM data WHERE type = 0 AND ") + PHOTO_NUMBER;
    auto const run = [&transaction](QString const& statement, Ambrel::QueryParameters const& p = {}) {
        transaction->Write(statement)->Exec(p);
    };
    run("INSERT OR IGNORE INTO child(id, child, num) SELECT :id, id, rowid" + photos + " % 10 = 5",
        {{":id", BigAlbum()}});
    run("INSERT OR IGNORE INTO child(id, child, num) SELECT :id, id, rowid" + photos + " % 20 = 3",
        {{":id", SystemID::FavoritesPhotos}});
    run("UPDATE data SET is_deleted = 1 WHERE type = 0 AND " + PHOTO_NUMBER + " % 100 = 7");
    QString const clustered = photos + " % 100 BETWEEN 11 AND 14";
    run("INSERT INTO similar_photo_cluster(id, descriptor, cnt) SELECT DISTINCT " + PHOTO_NUMBER +
        " / 100 + 1, x'00', 4" + clustered);
    run("INSERT INTO l_similar_photo_cluster(id_data, id_cluster) SELECT id, " + PHOTO_NUMBER + " / 100 + 1" +
        clustered);
    // The groups are those of the signature the analysis starts with, which then keeps them.
    std::string const tagger = FindAnalysisModels().tagger;
    if (!tagger.empty())
        run(DatabaseArtifact::UpdateConstant,
            {{":id", QStringLiteral("similar_signature_version")},
             {":value", QString::fromStdString(ProcessDataManager::SimilarityVersion(tagger))}});
    transaction->Commit();
}

Catalogue& Shared()
{
    static Catalogue catalogue;
    static bool const enriched = (Enrich(*catalogue.connection), true);
    (void)enriched;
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

    // Clicks the item (in the tree, or a tile of the grid shown) and turns the event loop until the
    // grid showing it has painted; the milliseconds from the click, or -1 when that did not happen
    // within ten seconds.
    double Click(QString const& id, BriskenEvent::EventType where = BriskenEvent::TreeItemClicked,
                 QString const& shown = QString())
    {
        PaintWatch watch;
        Viewport()->installEventFilter(&watch);
        QElapsedTimer timer;
        timer.start();
        BriskenEvent click(where, {{BriskenEvent::KEY_ID, id}});
        ui->HandleBriskenEvent(click);
        QDeadlineTimer deadline(10000);
        QString const grid = shown.isNull() ? id : shown;
        auto shows = [&] { return ui->GetController()->GetCurrentIDModelPreview() == grid; };
        while (!(watch.painted && shows()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        double const ms = timer.nsecsElapsed() / 1e6;
        Viewport()->removeEventFilter(&watch);
        return watch.painted && shows() ? ms : -1;
    }

    // Sets the sort control of the screen shown, as a user's choice does, and turns the event loop until
    // the grid has painted; the milliseconds from the choice to the paint (the grid may have been
    // painted in the new order before the sort control is set again, when the direction differs),
    // or -1 when the screen offers no such sort or the grid was not painted within ten seconds.
    double ChooseSort(int sortType, SortCommand::Direction direction)
    {
        for (auto* combo : widget->findChildren<QComboBox*>(QStringLiteral("sortComboBox"))) {
            int const entry = combo->findData(sortType, Qt::UserRole);
            if (!combo->isVisible() || entry < 0)
                continue;
            auto* button = combo->parentWidget()->findChild<QToolButton*>(QStringLiteral("directionButton"));
            PaintWatch watch;
            Viewport()->installEventFilter(&watch);
            QElapsedTimer timer;
            timer.start();
            combo->setCurrentIndex(entry);
            if (button)
                button->setChecked(direction == SortCommand::Direction1);
            // The grid in the new sort painted: a paint of the old grid (a thumbnail come meanwhile) does not count.
            auto sorted = [&] {
                QAbstractItemModel const* model = ui->GetPreviewPage()->GetViewWidget()->model();
                if (!model)
                    return false;
                auto const shown = model->data(QModelIndex(), RoleSortCommand).value<SortCommand>();
                return shown.sortType == sortType && shown.direction == direction;
            };
            bool applied = sorted();
            if (applied)
                watch.painted = false;
            QDeadlineTimer deadline(10000);
            while (!(applied && watch.painted) && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                if (!applied && sorted()) {
                    applied = true;
                    watch.painted = false;
                }
            }
            double const ms = timer.nsecsElapsed() / 1e6;
            Viewport()->removeEventFilter(&watch);
            sortPeak = PeakMiB();
            Settle();
            return button != nullptr && applied && watch.painted ? ms : -1;
        }
        return -1;
    }

    // The peak memory up to the paint after the last sort chosen.
    double sortPeak = 0;

    // Lets the work that a screen leaves behind (counts, thumbnails) end before the next click.
    static void Settle() { QTest::qWait(1500); }

    std::unique_ptr<WorkspaceWidget> widget;
    BriskenUiController* ui = nullptr;
};

// Made at the first click and gone with the application object, whose widgets and timers it holds.
Workspace& Screen()
{
    static std::unique_ptr<Workspace> workspace;
    if (!workspace) {
        workspace = std::make_unique<Workspace>();
        qAddPostRoutine([] { workspace.reset(); });
    }
    return *workspace;
}

using Event = BriskenEvent::EventType;
constexpr Event TREE = BriskenEvent::TreeItemClicked;
constexpr Event TILE = BriskenEvent::PreviewItemClicked;

// A click target: an item of the tree or a tile of the screen the clicks of `way` lead to, and for
// All photos the sort it is shown in (none: the section's own).
struct Case {
    char const* label;
    QString id;
    Event where = TREE;
    std::vector<std::pair<Event, QString>> way = {};
    int sortType = SortCommand::SortNone;
    SortCommand::Direction direction = SortCommand::Direction0;
    // The folder whose grid the click shows, when it is not the clicked one (a tag shows its photos).
    QString shown = QString();
};

std::vector<Case> const& Cases()
{
    using S = SortCommand;
    static std::vector<Case> const cases = {
        {"All photos", SystemID::AllPhotos},
        {"Unsorted", SystemID::Unordered},
        {"All albums", SystemID::AllAlbums},
        {"Large album", BigAlbum(), TILE, {{TREE, SystemID::AllAlbums}}},
        {"Album", Id('a', 1), TILE, {{TREE, SystemID::AllAlbums}}},
        {"Tag", Id('t', 0), TREE, {}, S::SortNone, S::Direction0, Id('p', 0)},
        {"Favourite photos", SystemID::Favorites, TREE, {}, S::SortNone, S::Direction0, SystemID::FavoritesPhotos},
        {"Archived photos", SystemID::Archive, TREE, {}, S::SortNone, S::Direction0, SystemID::ArchivePhotos},
        {"Similar photos", SystemID::SimilarPhotos},
        {"All photos, earlier first", SystemID::AllPhotos, TREE, {}, S::SortDateTaken, S::Direction1},
        {"All photos by import date", SystemID::AllPhotos, TREE, {}, S::SortDateImported},
        {"All photos by location", SystemID::AllPhotos, TREE, {}, S::SortLocation},
        {"All photos by name", SystemID::AllPhotos, TREE, {}, S::SortName},
        {"All photos by format", SystemID::AllPhotos, TREE, {}, S::SortFormat},
        {"All photos by folder", SystemID::AllPhotos, TREE, {}, S::SortPath},
        {"All photos by camera", SystemID::AllPhotos, TREE, {}, S::SortCameraModel},
    };
    return cases;
}

void BM_TreeClickToPaintedGrid(benchmark::State& state)
{
    Workspace& workspace = Screen();
    Case const& target = Cases().at(static_cast<std::size_t>(state.range(0)));
    // Every click comes from another screen, as a user's does.
    QString const other = target.id == SystemID::Unordered ? SystemID::AllAlbums : SystemID::Unordered;
    std::vector<std::pair<Event, QString>> way = target.way;
    if (way.empty())
        way.emplace_back(TREE, other);
    bool const sorted = target.sortType != SortCommand::SortNone;
    // The sort is chosen on the grid just painted.
    double sortMs = 0, sortPeak = 0;
    if (sorted) {
        workspace.Click(target.id);
        ResetPeak();
        sortMs = workspace.ChooseSort(target.sortType, target.direction);
        sortPeak = workspace.sortPeak;
        if (sortMs < 0) {
            state.SkipWithError("the screen offers no such sort");
            return;
        }
    }
    double ms = 0, peak = 0;
    for (auto _ : state) {
        if (!target.way.empty()) {
            workspace.Click(other);
            Workspace::Settle();
        }
        for (auto const& [where, id] : way) {
            workspace.Click(id, where);
            Workspace::Settle();
        }
        ResetPeak();
        ms = workspace.Click(target.id, target.where, target.shown);
        peak = PeakMiB();
        if (ms < 0) {
            state.SkipWithError("the grid of the clicked item was not painted");
            return;
        }
        state.SetIterationTime(ms / 1000);
        Workspace::Settle();
    }
    if (sorted)
        workspace.ChooseSort(SortCommand::SortDateTaken, SortCommand::Direction0);
    ReportTarget(state, "click_to_paint_ms", ms, 100, 100);
    ReportTarget(state, "peak_MiB", peak, 150, 300);
    if (sorted) {
        ReportTarget(state, "sort_change_ms", sortMs, 150, 150);
        ReportTarget(state, "sort_change_peak_MiB", sortPeak, 200, 200);
    }
    state.SetLabel(target.label);
}

} // namespace
} // namespace Kelvor::Brisken::Bench

// One run per entry of Cases(): the sections, then All photos in its other sorts.
BENCHMARK(Kelvor::Brisken::Bench::BM_TreeClickToPaintedGrid)
    ->DenseRange(0, static_cast<int>(Kelvor::Brisken::Bench::Cases().size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Kelvor::Brisken::Bench::Least);

int main(int argc, char** argv)
{
    using namespace Kelvor::Brisken::Bench;
    return RunControllerBenchmarks(argc, argv, Shared());
}
