// Import of generated 12 MP JPEGs into a new catalogue: the add-files manager reads date, camera and
// GPS of every file and looks up its place, then the rows are written. Thumbnails are not part of it.
// One picture is encoded once; each copy gets its own capture date in its EXIF block.

#include "support/BenchCatalogue.h"

#include "BriskenUI/Engine/Application/StartPrepare.h"
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/SQLiteStatementRead.h"
#include "DataBase/UnicodeLower.h"

#include "BriskenInt/SystemID.h"

#include "Nervil/GeoManager.h"

#include "TestSupport/PhotoMaker.h"

#include "BriskenUtil/Util/PhotoMetadata.h"
#include "SorventUtil/FileDateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Kelvor::Brisken::Bench {
namespace {

constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;
char const* const TEMPLATE_DATE = "2020:01:01 00:00:00";

QByteArray TemplateJpeg(QString const& folder, int width = WIDTH, int height = HEIGHT)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(220, 180, 60));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QString const path = QDir(folder).filePath("template.jpg");
    image.save(path, "JPG", 90);
    TestSupport::WriteExif(path, {{"Photo", "DateTimeOriginal", TEMPLATE_DATE},
                                  {"Image", "Model", "Bench camera"},
                                  {"GPSInfo", "GPSLatitude", "48/1 51/1 24/1"},
                                  {"GPSInfo", "GPSLatitudeRef", "N"},
                                  {"GPSInfo", "GPSLongitude", "2/1 21/1 8/1"},
                                  {"GPSInfo", "GPSLongitudeRef", "E"}});
    return TestSupport::ReadAll(path);
}

// Copies of the template, each with its own capture date patched into the EXIF text in place.
QList<QString> MakeCopies(QString const& folder, int count, int width = WIDTH, int height = HEIGHT)
{
    auto const bytes = TemplateJpeg(folder, width, height);
    int const at = bytes.indexOf(TEMPLATE_DATE);
    QList<QString> paths;
    for (int i = 0; i < count; ++i) {
        auto copy = bytes;
        auto const date = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i * 317LL);
        auto const text = date.toString("yyyy:MM:dd HH:mm:ss").toLatin1();
        if (at >= 0)
            copy.replace(at, text.size(), text);
        QString const path = QDir(folder).filePath(QString("IMG_%1.jpg").arg(i, 5, 10, QChar('0')));
        TestSupport::WriteAll(path, copy);
        paths.push_back(path);
    }
    return paths;
}

// A new catalogue in `data`, with the place database the build made.
SP<Ambrel::IDataBaseConnection> NewCatalogue(QTemporaryDir const& data)
{
    qputenv("BRISKEN_DATA_DIR", data.path().toUtf8());
    qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(BRISKEN_GEO_DATABASE_PATH).absolutePath().toUtf8());
    return CreateDBConnection();
}

// What an import runs on: a new catalogue, its source and the add-files manager over its places.
struct ImportTarget {
    QTemporaryDir data;
    SP<Ambrel::IDataBaseConnection> connection = NewCatalogue(data);
    AcceptingHandler handler;
    std::unique_ptr<IDataSource> source{MetaDataSource::Create(connection, handler)};
    AddFilesManager manager{Ambrel::Geo::GeoManager::Create(connection)};
};

void BM_Import(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    QTemporaryDir photos;
    auto const paths = MakeCopies(photos.path(), count);
    double seconds = 0, peak = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        ImportTarget target;
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        target.manager.AddFiles(SystemID::AllPhotos, paths, nullptr,
                                [&](QString const& parentId, DataModels const& items,
                                    AddFilesManager::AttributeMap const& attributes) {
                                    rows = target.source->AddDataToParent(parentId, items, attributes).size();
                                    loop.quit();
                                });
        loop.exec();
        seconds = timer.nsecsElapsed() / 1e9;
        peak = PeakMiB();
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["s_per_1000"] = seconds * 1000.0 / count;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int SAMPLE = 200;

// Date, GPS and camera model of each file, as the import reads them.
double MetadataReadMs(QList<QString> const& paths)
{
    QElapsedTimer timer;
    timer.start();
    for (auto const& path : paths) {
        auto const metadata = Util::GetMetadata(ioPath(path.toStdString()));
        benchmark::DoNotOptimize(Sorvent::GetFileDateTime(metadata));
        benchmark::DoNotOptimize(Util::GetGPSData(metadata));
        benchmark::DoNotOptimize(Util::GetCameraModel(metadata));
    }
    return timer.nsecsElapsed() / 1e6;
}

// The longest time between two ticks of a 1 ms timer on the GUI thread, each of which may read the
// catalogue as a grid scrolling meanwhile would: how long an import keeps the GUI thread from its work.
class GuiThreadGaps {
public:
    GuiThreadGaps(IDataSource& source, bool reads) : m_source(source), m_reads(reads)
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
        m_clock.start();
    }

    double LongestMs() const { return m_longestNs / 1e6; }
    // How much of the longest gap its first tick's read took, waiting for the connection included.
    double LongestReadMs() const { return m_longestReadNs / 1e6; }
    long long Ticks() const { return m_ticks; }

private:
    // From the start of one tick to the start of the next: the tick's own read, waiting for the
    // connection, is time in which the GUI thread does nothing else.
    void Tick()
    {
        qint64 const gap = m_clock.nsecsElapsed();
        if (gap > m_longestNs) {
            m_longestNs = gap;
            m_longestReadNs = m_readNs;
        }
        m_clock.restart();
        QElapsedTimer read;
        read.start();
        if (m_reads)
            benchmark::DoNotOptimize(m_source.GetChildrenCount(SystemID::AllPhotos));
        m_readNs = read.nsecsElapsed();
        ++m_ticks;
    }

    IDataSource& m_source;
    bool const m_reads;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longestNs = 0;
    // The last tick's read, and the read of the tick that began the longest gap.
    qint64 m_readNs = 0;
    qint64 m_longestReadNs = 0;
    long long m_ticks = 0;
};

struct ImportRun {
    double importMs = 0;
    double writeMs = 0;
    double longestGuiGapMs = 0;
    double longestGapReadMs = 0;
    long long ticks = 0;
    std::size_t rows = 0;
    // The same ticks with the same read, for as long as the import took, with no import: the longest gap
    // that the scheduler alone gives the GUI thread under the machine's load of the moment.
    double idleGapMs = 0;
    long long idleTicks = 0;
};

// The GUI thread ticking and reading the imported catalogue for as long as the import took, nothing else
// running in the process.
void TickIdle(IDataSource& source, ImportRun& run)
{
    QEventLoop loop;
    GuiThreadGaps gaps(source, true);
    QTimer::singleShot(std::max(1, static_cast<int>(run.importMs)), &loop, &QEventLoop::quit);
    loop.exec();
    run.idleGapMs = gaps.LongestMs();
    run.idleTicks = gaps.Ticks();
}

// One import into a new catalogue through the add-files manager, the rows written by its writer as
// the application does, while the GUI thread ticks (and reads the catalogue at each tick, with `reads`).
// With `idle`, the ticks go on after it as long again with nothing imported (see ImportRun).
ImportRun Import(QList<QString> const& paths, bool reads, bool idle = false)
{
    ImportTarget target;
    ImportRun run;
    QEventLoop loop;
    GuiThreadGaps gaps(*target.source, reads);
    QElapsedTimer timer;
    timer.start();
    target.manager.AddFiles(
        SystemID::AllPhotos, paths, nullptr,
        [&](DataModels const& items, AddFilesManager::AttributeMap const& attributes) {
            QElapsedTimer write;
            write.start();
            auto ids = target.source->AddDataToParent(SystemID::AllPhotos, items, attributes);
            run.writeMs = write.nsecsElapsed() / 1e6;
            return ids;
        },
        [&](QString const&, DataModels const&, AddFilesManager::AttributeMap const&, std::vector<QString> const& ids,
            std::exception_ptr const&) {
            run.rows = ids.size();
            loop.quit();
        });
    loop.exec();
    run.importMs = timer.nsecsElapsed() / 1e6;
    run.longestGuiGapMs = gaps.LongestMs();
    run.longestGapReadMs = gaps.LongestReadMs();
    run.ticks = gaps.Ticks();
    if (idle)
        TickIdle(*target.source, run);
    return run;
}

// The same rows through SQLite's own interface, with nothing of the application around it: a new
// catalogue of the same schema (its indexes and triggers), the connection's settings and lower(), the
// statements the catalogue writes an import with, in the import's parts of 100 rows, each committed.
// What the catalogue's schema and durability alone cost an import of these files.
double SqliteRowsMs(QList<QString> const& paths)
{
    QTemporaryDir data;
    NewCatalogue(data);
    double ms = 0;
    {
        auto database = QSqlDatabase::addDatabase("QSQLITE", "ImportBenchSqliteRows");
        database.setDatabaseName(QDir(data.path()).filePath("Brisken.db"));
        if (!database.open() || !Ambrel::RegisterUnicodeLower(database))
            return 0;
        sqlite3* const db = Ambrel::SQLiteStatementRead::HandleOf(database);
        for (char const* pragma :
             {"PRAGMA foreign_keys = ON", "PRAGMA temp_store = MEMORY", "PRAGMA main.cache_size = -16384"})
            sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        auto const prepare = [db](QString const& text) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, text.toUtf8().constData(), -1, &statement, nullptr);
            return statement;
        };
        sqlite3_stmt* const row = prepare(DatabaseArtifact::InsertToDataTable);
        sqlite3_stmt* const child = prepare(DatabaseArtifact::InsertToChildTable);
        sqlite3_stmt* const folder = prepare(DatabaseArtifact::InsertToDataFolderTable);
        sqlite3_stmt* const queue = prepare(DatabaseArtifact::InsertAddedToProcessQueue);
        sqlite3_stmt* const attribute = prepare(DatabaseArtifact::InsertToDataAttributeTable);
        auto const text = [](sqlite3_stmt* statement, char const* name, QString const& value) {
            QByteArray const utf8 = value.toUtf8();
            sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, name), utf8.constData(), utf8.size(),
                              SQLITE_TRANSIENT);
        };
        auto const number = [](sqlite3_stmt* statement, char const* name, qint64 value) {
            sqlite3_bind_int64(statement, sqlite3_bind_parameter_index(statement, name), value);
        };
        auto const step = [](sqlite3_stmt* statement) {
            sqlite3_step(statement);
            sqlite3_reset(statement);
        };
        QElapsedTimer timer;
        timer.start();
        for (int from = 0; from < paths.size(); from += 100) {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            text(folder, ":path", QFileInfo(paths.front()).absolutePath());
            step(folder);
            for (int i = from; i < std::min<int>(paths.size(), from + 100); ++i) {
                QString const id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                text(row, ":id", id);
                text(row, ":name", QFileInfo(paths[i]).completeBaseName());
                number(row, ":type", 0);
                text(row, ":path", paths[i]);
                text(row, ":date_time",
                     QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i * 317LL).toString(Qt::ISODateWithMs));
                number(row, ":file_size", QFileInfo(paths[i]).size());
                number(row, ":geo_id", 1);
                step(row);
                text(child, ":id", SystemID::AllPhotos);
                text(child, ":child", id);
                number(child, ":num", i);
                step(child);
                text(queue, ":id", id);
                number(queue, ":value", 31);
                step(queue);
                text(attribute, ":id_data", id);
                number(attribute, ":id_attr", 4);
                text(attribute, ":value", "Bench camera");
                step(attribute);
            }
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                return 0;
        }
        ms = timer.nsecsElapsed() / 1e6;
        for (sqlite3_stmt* statement : {row, child, folder, queue, attribute})
            sqlite3_finalize(statement);
        database.close();
    }
    QSqlDatabase::removeDatabase("ImportBenchSqliteRows");
    return ms;
}

// The import of 200 photos through the add-files manager and the rows' write, beside the metadata
// read of the same files in the same process (target: at most twice the read).
void BM_ImportBesideTheMetadataRead(benchmark::State& state)
{
    QTemporaryDir photos;
    auto const paths = MakeCopies(photos.path(), SAMPLE);
    ImportRun run;
    double readMs = 0, sqliteMs = 0;
    for (auto _ : state) {
        run = Import(paths, false);
        readMs = MetadataReadMs(paths);
        sqliteMs = SqliteRowsMs(paths);
    }
    state.counters["import_ms"] = run.importMs;
    state.counters["rows_write_ms"] = run.writeMs;
    state.counters["sqlite_rows_ms"] = sqliteMs;
    state.counters["sqlite_rows_over_read"] = readMs > 0 ? sqliteMs / readMs : 0;
    state.counters["longest_gui_gap_ms"] = run.longestGuiGapMs;
    state.counters["metadata_read_ms"] = readMs;
    state.counters["ratio"] = readMs > 0 ? run.importMs / readMs : 0;
    state.counters["target_ratio"] = 2;
}
BENCHMARK(BM_ImportBesideTheMetadataRead)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// An import of many small photos (10 000 by default) while the GUI thread ticks every millisecond and
// reads the catalogue at each tick: the longest gap between two ticks beside the 16 ms of one frame, and
// beside the longest gap of the same ticks and reads as long again with no import.
void BM_GuiThreadDuringImport(benchmark::State& state)
{
    int const count = static_cast<int>(state.range(0));
    QTemporaryDir photos;
    auto const paths = MakeCopies(photos.path(), count, 64, 48);
    ImportRun run;
    for (auto _ : state) {
        run = Import(paths, true, true);
        state.SetIterationTime(run.importMs / 1000);
    }
    state.counters["rows"] = static_cast<double>(run.rows);
    state.counters["longest_gui_gap_ms"] = run.longestGuiGapMs;
    state.counters["longest_gap_read_ms"] = run.longestGapReadMs;
    state.counters["target_ms"] = 16;
    state.counters["idle_gap_ms"] = run.idleGapMs;
    state.counters["gap_over_idle"] = run.idleGapMs > 0 ? run.longestGuiGapMs / run.idleGapMs : 0;
    state.counters["gui_ticks"] = static_cast<double>(run.ticks);
    state.counters["idle_ticks"] = static_cast<double>(run.idleTicks);
    state.counters["rows_write_ms"] = run.writeMs;
}
BENCHMARK(BM_GuiThreadDuringImport)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Date, GPS and model of 200 photos, beside exiftool in batch mode (one process over every file) for the
// same tags (target: at most a tenth of exiftool's time).
void BM_MetadataReadBesideExiftool(benchmark::State& state)
{
    QTemporaryDir photos;
    auto const paths = MakeCopies(photos.path(), SAMPLE);
    double oursMs = 0, exiftoolMs = 0;
    for (auto _ : state) {
        oursMs = MetadataReadMs(paths);
        QElapsedTimer timer;
        timer.start();
        QProcess exiftool;
        exiftool.start("exiftool",
                       QStringList{"-fast", "-j", "-DateTimeOriginal", "-GPSLatitude", "-GPSLongitude", "-Model"} +
                           paths);
        exiftool.waitForFinished(-1);
        exiftoolMs = timer.nsecsElapsed() / 1e6;
        if (exiftool.exitCode() != 0)
            state.SkipWithError("exiftool failed");
    }
    state.counters["ours_ms"] = oursMs;
    state.counters["exiftool_ms"] = exiftoolMs;
    state.counters["ratio"] = exiftoolMs > 0 ? oursMs / exiftoolMs : 0;
    state.counters["target_ratio"] = 0.1;
}
BENCHMARK(BM_MetadataReadBesideExiftool)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kelvor::Brisken::Bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable("exiftool").isEmpty()) {
        std::fprintf(stderr, "exiftool is missing: run scripts/install-deps\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
