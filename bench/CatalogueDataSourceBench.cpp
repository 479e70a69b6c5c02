// Catalogue data source on a generated catalogue of 100 000 photos in 2 000 albums with tags:
// opening and migrating, children of All photos with places, navigation-tree counts, adding
// 10 000 photos in one call and deleting 1 000. Rows are synthetic; the schema is the real one.
// The two main reads are measured beside the engine's own time for the same statement, its rows
// only stepped through and counted, which is the floor that the store's reading adds to.

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <string>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

constexpr int PHOTOS = 100000;
constexpr int ALBUMS = 2000;
constexpr int TAGS = 50;
constexpr int PLACES = 400;
constexpr int COUNTRIES = 20;

class AcceptingHandler : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

QString ConnectionName()
{
    static std::atomic<int> counter{0};
    return QString("CatalogueBench%1").arg(counter.fetch_add(1));
}

QString Id(char kind, int n)
{
    return QString("%1%2").arg(QChar(kind)).arg(n, 35, 10, QChar('0'));
}

double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void Run(Ambrel::IDataBaseConnection& connection, QString const& statement, Ambrel::QueryParameters const& p = {})
{
    connection.Read(statement, true)->Exec(p);
}

struct Catalogue {
    QTemporaryDir dir;
    AcceptingHandler handler;
    SP<Ambrel::IDataBaseConnection> connection;
    std::unique_ptr<IDataSource> source;
    std::vector<QString> photoIds;
    std::vector<QString> tagIds;
    int added = 0;

    QString File(QString const& name) const { return dir.filePath(name); }

    Ambrel::AttachList Attach() const
    {
        return {{FromQString(File("GeoDatabase.db")), "geo"}, {ioPath(":memory:"), "tmp"}};
    }

    SP<Ambrel::IDataBaseConnection> Open() const
    {
        return Ambrel::SQLiteConnection::Create(FromQString(File("Brisken.db")), ConnectionName(),
                                                DatabaseArtifact::CreateBriskenDatabase(), Attach());
    }

    void MakeGeo()
    {
        auto geo = Ambrel::SQLiteConnection::Create(FromQString(File("GeoDatabase.db")), ConnectionName(),
                                                    DatabaseArtifact::CreateGeoDatabase(), {});
        Run(*geo, "ALTER TABLE Place ADD COLUMN name_lower TEXT");
        Run(*geo, "ALTER TABLE Translation ADD COLUMN description_lower TEXT");
        Run(*geo, "INSERT INTO Locale(id, locale) VALUES(1, 'en_US'), (2, 'de_DE')");
        auto transaction = geo->StartTransaction("bench: places");
        auto place = transaction->Write(
            "INSERT INTO Place(id, name, name_lower, country) VALUES(:id, :name, lower(:name), :country)");
        auto translation = transaction->Write("INSERT INTO Translation(placeId, localeId, description, "
                                              "description_lower) VALUES(:id, 2, :name, lower(:name))");
        for (int i = 1; i <= PLACES; ++i) {
            QVariant const country =
                i <= COUNTRIES ? QVariant(QVariant::LongLong) : QVariant(qlonglong(1 + i % COUNTRIES));
            place->Exec({{":id", i}, {":name", QString("Place %1").arg(i)}, {":country", country}});
            translation->Exec({{":id", i}, {":name", QString("Ort %1").arg(i)}});
        }
        transaction->Commit();
    }

    // Synthetic rows written straight through the schema's statements, in one transaction.
    void Generate()
    {
        auto transaction = connection->StartTransaction("bench: generate");
        auto data = transaction->Write(DatabaseArtifact::InsertToDataTable);
        auto child = transaction->Write(DatabaseArtifact::InsertToChildTable);
        auto queue = transaction->Write(DatabaseArtifact::InsertToProcessQueue);
        auto folder = transaction->Write(DatabaseArtifact::InsertToDataFolderTable);
        QDateTime const taken(QDate(2015, 1, 1), QTime(12, 0));
        for (int a = 0; a < ALBUMS; ++a) {
            data->Exec({{":id", Id('a', a)},
                        {":name", QString("Album %1").arg(a)},
                        {":type", 2},
                        {":path", QVariant(QVariant::String)},
                        {":date_time", QVariant(QVariant::DateTime)},
                        {":file_size", 0},
                        {":geo_id", QVariant(QVariant::ULongLong)}});
            child->Exec({{":id", SystemID::AllAlbums}, {":child", Id('a', a)}, {":num", a + 1}});
        }
        for (int t = 0; t < TAGS; ++t) {
            QString const tag = Id('t', t);
            tagIds.push_back(tag);
            for (auto const& [id, type] :
                 {std::make_pair(tag, 1), std::make_pair(Id('p', t), 2), std::make_pair(Id('q', t), 1)})
                data->Exec({{":id", id},
                            {":name", QString("Tag %1 %2").arg(t).arg(type)},
                            {":type", type},
                            {":path", QVariant(QVariant::String)},
                            {":date_time", QVariant(QVariant::DateTime)},
                            {":file_size", 0},
                            {":geo_id", QVariant(QVariant::ULongLong)}});
            child->Exec({{":id", SystemID::Tags}, {":child", tag}, {":num", t + 10}});
            child->Exec({{":id", tag}, {":child", Id('p', t)}, {":num", 1}});
            child->Exec({{":id", tag}, {":child", Id('q', t)}, {":num", 2}});
        }
        for (int f = 0; f < 200; ++f)
            folder->Exec({{":path", QString("/photos/folder%1").arg(f)}});
        for (int i = 0; i < PHOTOS; ++i) {
            QString const id = Id('f', i);
            photoIds.push_back(id);
            QVariant const geo = i % 3 == 0 ? QVariant(QVariant::ULongLong) : QVariant(qulonglong(1 + i % PLACES));
            data->Exec({{":id", id},
                        {":name", QString("IMG_%1.jpg").arg(i)},
                        {":type", 0},
                        {":path", QString("/photos/folder%1/IMG_%2.jpg").arg(i % 200).arg(i)},
                        {":date_time", taken.addSecs(i * 600)},
                        {":file_size", 3000000 + i},
                        {":geo_id", geo}});
            child->Exec({{":id", SystemID::AllPhotos}, {":child", id}, {":num", i + 1}});
            if (i % 10 != 0)
                child->Exec({{":id", Id('a', i % ALBUMS)}, {":child", id}, {":num", i / ALBUMS + 1}});
            if (i % 4 == 0)
                child->Exec({{":id", Id('p', i % TAGS)}, {":child", id}, {":num", i / TAGS + 1}});
            if (i % 5 == 0)
                queue->Exec({{":id", id}, {":value", 31}});
        }
        data.reset();
        child.reset();
        queue.reset();
        folder.reset();
        transaction->Commit();
    }

    Catalogue()
    {
        qputenv("BRISKEN_DATA_DIR", dir.path().toUtf8());
        MakeGeo();
        connection = Open();
        if (DatabaseArtifact::Migrate(*connection) == MigrationResult::TooBigVersion)
            throw std::runtime_error("the new catalogue is too new");
        Generate();
        source = MetaDataSource::Create(connection, handler);
        source->SetLocale("de_DE");
    }
};

Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

void BM_OpenAndMigrate(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    for (auto _ : state) {
        auto connection = catalogue.Open();
        benchmark::DoNotOptimize(DatabaseArtifact::Migrate(*connection));
    }
}

void BM_CreateAndMigrateNewCatalogue(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    int n = 0;
    for (auto _ : state) {
        QString const file = catalogue.File(QString("new%1.db").arg(n++));
        auto connection =
            Ambrel::SQLiteConnection::Create(FromQString(file), ConnectionName(),
                                             DatabaseArtifact::CreateBriskenDatabase(), catalogue.Attach());
        benchmark::DoNotOptimize(DatabaseArtifact::Migrate(*connection));
        state.PauseTiming();
        connection.reset();
        QFile::remove(file);
        state.ResumeTiming();
    }
}

void BM_ChildrenOfAllPhotosWithPlaces(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    std::size_t count = 0;
    double peak = 0;
    for (auto _ : state) {
        DataModels const children = catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false);
        count = children.size();
        peak = PeakMiB();
        benchmark::DoNotOptimize(children.data());
    }
    state.counters["records"] = static_cast<double>(count);
    state.counters["peak_MiB"] = peak;
}

// The rows of a statement, stepped through and counted, with nothing converted.
std::size_t StepRows(Ambrel::IDataBaseConnection const& connection, QString const& statement,
                     Ambrel::QueryParameters const& parameters)
{
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    std::size_t rows = 0;
    while (reader->Next())
        ++rows;
    return rows;
}

int LocaleId(Ambrel::IDataBaseConnection const& connection, QString const& locale)
{
    auto reader = connection.Read("SELECT id FROM Locale WHERE locale = :locale", true);
    reader->Exec({{":locale", locale}});
    return reader->Next() ? reader->Value(0).toInt() : -1;
}

void BM_EngineChildrenOfAllPhotosWithPlaces(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    int const locale = LocaleId(*catalogue.connection, "de_DE");
    Ambrel::QueryParameters const parameters{{":id", SystemID::AllPhotos},
                                             {":id_locale_place", locale},
                                             {":id_locale_country", locale},
                                             {":is_deleted", 0}};
    std::size_t rows = 0;
    for (auto _ : state)
        rows = StepRows(*catalogue.connection, DatabaseArtifact::SelectChildrenWithGeo, parameters);
    state.counters["records"] = static_cast<double>(rows);
}

void BM_UnorderedCount(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    int count = 0;
    for (auto _ : state)
        count = catalogue.source->GetChildrenCount(SystemID::Unordered);
    state.counters["count"] = count;
}

void BM_EngineUnorderedCount(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    int count = 0;
    for (auto _ : state) {
        auto reader = catalogue.connection->Read(DataBaseImpl::UnorderedCountStatement(), true);
        reader->Exec(DataBaseImpl::UnorderedParameters());
        count = reader->Next() ? reader->Value(0).toInt() : -1;
    }
    state.counters["count"] = count;
}

void BM_NavigationTreeCounts(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    std::pair<char const*, QString> const folders[] = {{"all_photos_ms", SystemID::AllPhotos},
                                                       {"all_albums_ms", SystemID::AllAlbums},
                                                       {"unordered_ms", SystemID::Unordered},
                                                       {"archive_ms", SystemID::Archive},
                                                       {"tags_ms", SystemID::Tags},
                                                       {"favorites_ms", SystemID::Favorites}};
    std::map<std::string, double> spent;
    for (auto _ : state) {
        int total = 0;
        for (auto const& [name, id] : folders) {
            QElapsedTimer timer;
            timer.start();
            total += catalogue.source->GetChildrenCount(id);
            spent[name] += timer.nsecsElapsed() / 1e6;
        }
        for (QString const& tag : catalogue.tagIds)
            total += catalogue.source->GetChildrenCount(tag);
        total += catalogue.source->HasChildren(SystemID::ArchivePhotos) +
                 catalogue.source->HasChildren(SystemID::ArchiveAlbums);
        benchmark::DoNotOptimize(total);
    }
    for (auto const& [name, ms] : spent)
        state.counters[name] = ms / static_cast<double>(state.iterations());
}

void BM_Add10000Photos(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        DataModels photos;
        photos.reserve(10000);
        int const run = catalogue.added++;
        for (int i = 0; i < 10000; ++i)
            photos.emplace_back(QString("new_%1.jpg").arg(i), Id('n', run * 10000 + i), ItemType::Photo,
                                FromQString(QString("/import/run%1/new_%2.jpg").arg(run).arg(i)),
                                QDateTime(QDate(2022, 2, 2), QTime(2, 2)), 123456,
                                DataModel::GeoInfo(1 + i % PLACES, QString(), QString()), QDateTime());
        state.ResumeTiming();
        auto const ids = catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
        state.PauseTiming();
        if (ids.size() != photos.size())
            state.SkipWithError("not every photo was added");
        auto transaction = catalogue.connection->StartTransaction("bench: remove added");
        transaction->Write("DELETE FROM data WHERE id LIKE 'n%'")->Exec({});
        transaction->Commit();
        transaction.reset();
        state.ResumeTiming();
    }
}

void BM_Delete1000(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    std::vector<QString> const ids(catalogue.photoIds.begin() + 5000, catalogue.photoIds.begin() + 6000);
    for (auto _ : state) {
        catalogue.source->DeleteData(ids);
        state.PauseTiming();
        catalogue.source->RestoreData(ids);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OpenAndMigrate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CreateAndMigrateNewCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);
// With repetitions, the least time of a repetition is the figure that a busy machine disturbs least.
double Least(std::vector<double> const& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_ChildrenOfAllPhotosWithPlaces)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->ComputeStatistics("min", Least);
BENCHMARK(BM_EngineChildrenOfAllPhotosWithPlaces)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->ComputeStatistics("min", Least);
BENCHMARK(BM_UnorderedCount)->Unit(benchmark::kMillisecond)->Iterations(5)->ComputeStatistics("min", Least);
BENCHMARK(BM_EngineUnorderedCount)->Unit(benchmark::kMillisecond)->Iterations(5)->ComputeStatistics("min", Least);
BENCHMARK(BM_NavigationTreeCounts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Add10000Photos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Delete1000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Shared();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
