// Renaming 10 000 photos (files on disk, catalogue rows, undo records) in one batch with a numbering
// rule, through the application controller's rename command on the generated 100 000-photo
// catalogue, then undoing the batch. Reports seconds per 1 000 photos each way, the peak resident
// memory, and the longest time the GUI thread went without turning its event loop.
#include "support/BenchCatalogue.h"
#include "support/BenchTarget.h"

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenRename/Rename.h"
#include "BriskenRename/RenameDialog.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"
#include "BriskenInt/IUndo.h"
#include "BriskenInt/SystemID.h"
#include "BriskenInt/UndoItem.h"

#include "Oskelt/ObjectsConnector.h"
#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"
#include "SorventUtil/IToolTipProvider.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "support/AllPhotosUIController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace Kelvor::Brisken::Bench {
namespace {

constexpr int RENAMED = 10000;
// The longest the GUI thread may go without turning its loop, and the memory held, as for the other
// interface commands on the generated catalogue.
constexpr double GUI_GAP_TARGET_MS = 100;
constexpr double PEAK_TARGET_MIB = 200;

// The side of the bus that asks for a rename and pulls the batch undo.
class Requester : public QObject {
    Q_OBJECT
public:
    Requester()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::RENAME_DATA, this,
                                                SIGNAL(renameData(LaunchMode, const DataModels&)), false);
        Util::ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                                SIGNAL(getUndo(SP<IUndo>&)), false);
    }

signals:
    void renameData(LaunchMode mode, const DataModels& items);
    void getUndo(SP<IUndo>& undo);
};

// What the undo buttons do with a step's photos: they hand them to the controller on the bus, which
// writes their rows, so that the undo is timed with its catalogue writes.
class UndoRelay : public QObject, public IUndoEventHandler {
    Q_OBJECT
public:
    UndoRelay()
    {
        using namespace BriskenInt::IObjectsConnectorID;
        Util::ObjectsConnector::registerEmitter(BEFORE_DATA_UPDATED, this, SIGNAL(beforeDataUpdated(const DataModels&)),
                                                false);
        Util::ObjectsConnector::registerEmitter(DATA_UPDATED, this, SIGNAL(dataUpdated(const DataModels&)), false);
    }
    void HandleChange(UndoRedoMode) override {}
    void HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, DataModels const& items) override
    {
        emit beforeDataUpdated(items);
    }
    void HandleDataUpdateAfter(UndoRedoMode, UndoItem const&, DataModels const& items) override
    {
        emit dataUpdated(items);
    }
    void HandleError(UndoRedoMode, std::size_t, QString const&) override {}

signals:
    void beforeDataUpdated(const DataModels& items);
    void dataUpdated(const DataModels& items);
};

// The longest gap between two turns of the GUI thread's event loop while it is watched.
class LoopWatch {
public:
    LoopWatch()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double Stop()
    {
        Tick();
        m_timer.stop();
        return m_longest / 1e6;
    }
    void Tick()
    {
        auto const now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

DataModels MakePhotos(Catalogue& catalogue)
{
    auto const folder = catalogue.File("renamed");
    QDir().mkpath(folder);
    DataModels photos;
    photos.reserve(RENAMED);
    QByteArray const bytes(2048, 'j');
    for (int i = 0; i < RENAMED; ++i) {
        auto const path = QDir(folder).filePath(QString("IMG_%1.jpg").arg(i, 5, 10, QChar('0')));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        photos.emplace_back(QFileInfo(path).completeBaseName(), Id('r', i), ItemType::Photo, FromQString(path),
                            QDateTime(QDate(2019, 1, 1), QTime(10, 0)), bytes.size(), DataModel::GeoInfo(),
                            QDateTime());
    }
    catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
    return photos;
}

Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

// Not Photos(): that name is the generated catalogue's photo count, which a call qualified with
// the benchmarks' namespace would reach instead of the renamed photos.
DataModels& RenamedPhotos()
{
    static DataModels photos = MakePhotos(Shared());
    return photos;
}

// The floor of the same work: the files alone renamed by a plain loop, to other names and back.
std::pair<double, double> PlainRenameSeconds(DataModels const& photos)
{
    auto const renamedPath = [](QString const& path) {
        QFileInfo const info(path);
        return info.dir().filePath("plain_" + info.fileName());
    };
    QElapsedTimer timer;
    timer.start();
    for (auto const& photo : photos) {
        QString const path = photo.path.toQString();
        QFile::rename(path, renamedPath(path));
    }
    double const forth = timer.nsecsElapsed() / 1e9;
    timer.restart();
    for (auto const& photo : photos) {
        QString const path = photo.path.toQString();
        QFile::rename(renamedPath(path), path);
    }
    return {forth, timer.nsecsElapsed() / 1e9};
}

int CountRenamed(DataModels const& photos)
{
    int renamed = 0;
    for (auto const& photo : photos)
        renamed += !photo.path.exists();
    return renamed;
}

void BM_RenameAndUndo(benchmark::State& state)
{
    auto const& photos = RenamedPhotos();
    AllPhotosUIController ui;
    Util::ObjectsConnector::Reset();
    auto controller = std::make_unique<ControllerBrisken>(ui, nullptr);
    controller->CreateSource();
    Requester requester;
    UndoRelay relay;
    SP<IUndo> journal;
    emit requester.getUndo(journal);
    journal->RegisterEventHandler(&relay);
    LoopWatch watch;
    ControllerBrisken::SetRenameDialogRunner([](RenameDialog& dialog) {
        dialog.findChild<QComboBox*>("cbMode")->setCurrentIndex(1);
        dialog.findChild<QComboBox*>("cbWhere")->setCurrentIndex(2);
        dialog.findChild<QLineEdit*>("editNumber")->setText("00001");
        return true;
    });
    for (auto _ : state) {
        auto const [plainRename, plainUndo] = PlainRenameSeconds(photos);
        ResetPeak();
        watch.Start();
        QElapsedTimer timer;
        timer.start();
        emit requester.renameData(LaunchMode::MainMenu, photos);
        double const startMs = timer.nsecsElapsed() / 1e6;
        while (IsRenameRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        double const renameSeconds = timer.nsecsElapsed() / 1e9;
        double const renameBlocked = watch.Stop();
        int const renamed = CountRenamed(photos);

        SP<IUndo> undo;
        emit requester.getUndo(undo);
        watch.Start();
        timer.restart();
        undo->UnDo();
        QCoreApplication::processEvents();
        double const undoSeconds = timer.nsecsElapsed() / 1e9;
        double const undoBlocked = watch.Stop();

        state.counters["renamed"] = renamed;
        state.counters["rename_start_ms"] = startMs;
        state.counters["rename_s_per_1000"] = renameSeconds / (RENAMED / 1000.0);
        state.counters["plain_rename_s_per_1000"] = plainRename / (RENAMED / 1000.0);
        ReportPeer(state, "rename", renameSeconds, "plain", plainRename);
        ReportTarget(state, "rename_gui_max_ms", renameBlocked, GUI_GAP_TARGET_MS, GUI_GAP_TARGET_MS);
        state.counters["undo_s_per_1000"] = undoSeconds / (RENAMED / 1000.0);
        state.counters["plain_undo_s_per_1000"] = plainUndo / (RENAMED / 1000.0);
        ReportPeer(state, "undo", undoSeconds, "plain", plainUndo);
        ReportTarget(state, "undo_gui_max_ms", undoBlocked, GUI_GAP_TARGET_MS, GUI_GAP_TARGET_MS);
        state.counters["restored"] = RENAMED - CountRenamed(photos);
        ReportTarget(state, "peak_MiB", PeakMiB(), PEAK_TARGET_MIB, PEAK_TARGET_MIB);
        if (renamed != RENAMED || CountRenamed(photos) != 0)
            state.SkipWithError("not every photo was renamed and restored");
    }
    journal->UnregisterEventHandler(&relay);
    ControllerBrisken::SetRenameDialogRunner({});
    controller.reset();
}

} // namespace
} // namespace Kelvor::Brisken::Bench

BENCHMARK(Kelvor::Brisken::Bench::BM_RenameAndUndo)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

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
    Brisken::Bench::RenamedPhotos();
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

#include "RenameBench.moc"
