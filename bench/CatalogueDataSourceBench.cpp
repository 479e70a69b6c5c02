// Catalogue data source on the generated catalogue (100 000 photos unless asked) in 2 000 albums with tags:
// opening and migrating, children of All photos with places, navigation-tree counts, adding
// 10 000 photos in one call and deleting 1 000.
// The two main reads are measured beside the engine's own time for the same statement, its rows
// only stepped through and counted, which is the floor that the store's reading adds to.

#include "support/BenchCatalogue.h"
#include "support/BenchTarget.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

using namespace Kelvor;
using namespace Kelvor::Brisken;
using namespace Kelvor::Brisken::Bench;

namespace {

// The catalogue is built on the first call and then serves every benchmark here, so each of them
// starts from the state the earlier ones left. A benchmark that adds or deletes rows has to undo
// it before the next round.
Catalogue& Shared()
{
    static Catalogue catalogue;
    return catalogue;
}

void BM_OpenAndMigrate(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    // The connection lives for one iteration only, so its closing at the end of the body is timed
    // along with opening and migrating.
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
        // The counter gives each iteration a file of its own (new0.db, new1.db, new2.db), so
        // Create starts on a fresh name.
        QString const file = catalogue.File(QString("new%1.db").arg(n++));
        auto connection =
            Ambrel::SQLiteConnection::Create(FromQString(file), ConnectionName(),
                                             DatabaseArtifact::CreateBriskenDatabase(), catalogue.Attach());
        benchmark::DoNotOptimize(DatabaseArtifact::Migrate(*connection));
        state.PauseTiming();
        // The connection must be gone before its file is removed. Both steps are clean-up and stay
        // outside the measured time.
        connection.reset();
        QFile::remove(file);
        state.ResumeTiming();
    }
}

// The time of an iteration is the call and the dropping of its records; call_ms and drop_ms give
// the two apart (the records' memory is given back while they are dropped).
void BM_ChildrenOfAllPhotosWithPlaces(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    std::size_t count = 0;
    double peak = 0;
    double callMs = 0;
    double dropMs = 0;
    for (auto _ : state) {
        // One timer serves both parts: it is read after the call and restarted just before the
        // drop, so the reading of the peak between them falls into neither figure.
        QElapsedTimer timer;
        timer.start();
        DataModels children = catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false);
        callMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        count = children.size();
        // Read while the records are still held, before the swap below gives them back.
        peak = PeakMiB();
        benchmark::DoNotOptimize(children.data());
        timer.restart();
        // Swapping with an empty temporary destroys the records and their buffer at the end of
        // this statement, so the whole release falls between the restart and the reading of the
        // timer.
        DataModels().swap(children);
        dropMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    // The sums cover all iterations, so the counters are means: 5 iterations that took 2000 ms in
    // total give 400. The lower bound of 1 keeps the division defined when no iteration ran.
    double const iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["records"] = static_cast<double>(count);
    state.counters["peak_MiB"] = peak;
    state.counters["call_ms"] = callMs / iterations;
    state.counters["drop_ms"] = dropMs / iterations;
}

// The rows of a statement, stepped through and counted, with nothing converted.
std::size_t StepRows(Ambrel::IDataBaseConnection const& connection, QString const& statement,
                     Ambrel::QueryParameters const& parameters)
{
    // The reader is asked for anew on each call, so a benchmark that calls this in its loop times
    // that and the binding of the parameters as well as the stepping.
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    std::size_t rows = 0;
    while (reader->Next())
        ++rows;
    return rows;
}

// Looks the locale's row id up by its name. A locale that is not in the table gives -1, which the
// caller binds like any other id.
int LocaleId(Ambrel::IDataBaseConnection const& connection, QString const& locale)
{
    auto reader = connection.Read("SELECT id FROM Locale WHERE locale = :locale", true);
    reader->Exec({{":locale", locale}});
    return reader->Next() ? reader->Value(0).toInt() : -1;
}

void BM_EngineChildrenOfAllPhotosWithPlaces(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    // The locale lookup and the parameter list are made once before the loop, so only the
    // statement itself is timed. The one locale id serves both the place names and the country
    // names.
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

// A change to one photo's row, which every count must see as a change of the catalogue.
void Touch(Catalogue& catalogue)
{
    // SQLite carries out the update although the name keeps its value, so there is a real write
    // and commit while the data stays as it was for the other benchmarks.
    auto transaction = catalogue.connection->StartTransaction("bench: touch");
    transaction->Write("UPDATE data SET name = name WHERE id = :id")->Exec({{":id", PhotoId(1)}});
    transaction->Commit();
}

void BM_UnorderedCount(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    int count = 0;
    for (auto _ : state) {
        // The change is made before every count, so the store cannot answer from a result it kept
        // from the round before, and the pause keeps the cost of the write out of the figure.
        state.PauseTiming();
        Touch(catalogue);
        state.ResumeTiming();
        count = catalogue.source->GetChildrenCount(SystemID::Unordered);
    }
    state.counters["count"] = count;
}

// Runs the statement and the parameters that DataBaseImpl itself hands out, so the floor stays
// tied to the store's own query when that query changes. A result without a row is reported as -1.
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
    // The first of each pair becomes the name of a counter in the report, the second is the folder
    // whose children are counted.
    std::pair<char const*, QString> const folders[] = {{"all_photos_ms", SystemID::AllPhotos},
                                                       {"all_albums_ms", SystemID::AllAlbums},
                                                       {"unordered_ms", SystemID::Unordered},
                                                       {"archive_ms", SystemID::Archive},
                                                       {"tags_ms", SystemID::Tags},
                                                       {"favorites_ms", SystemID::Favorites},
                                                       {"similar_ms", SystemID::SimilarPhotos},
                                                       {"places_ms", SystemID::Places}};
    std::map<std::string, double> spent;
    double all = 0;
    // The argument given at registration chooses what happens before each round: 0, 1 or 2, as
    // told in the loop.
    long const change = state.range(0);
    bool member = false;
    for (auto _ : state) {
        // With argument 1 a change comes before every round, as a user's work makes between two
        // refreshes of the counts, so no count may be answered from what an earlier round read;
        // with 2 that change puts a photo in an album or takes it out again; with 0 the counts are
        // refreshed over an unchanged catalogue.
        state.PauseTiming();
        if (change == 1)
            Touch(catalogue);
        if (change == 2) {
            // The flag flips every round, so rounds 1, 3 and 5 add the photo and rounds 2 and 4
            // take it out. Two rounds in a row never ask for the same change.
            member = !member;
            if (member)
                catalogue.source->AddChildrenToParents({{Id('a', 3), {PhotoId(7)}}});
            else
                catalogue.source->RemoveChildren(Id('a', 3), {PhotoId(7)});
        }
        state.ResumeTiming();
        // Started after the change above, so all_counts_ms holds the reading alone.
        QElapsedTimer round;
        round.start();
        int total = 0;
        for (auto const& [name, id] : folders) {
            QElapsedTimer timer;
            timer.start();
            total += catalogue.source->GetChildrenCount(id);
            spent[name] += timer.nsecsElapsed() / 1e6;
        }
        // Tags and the two archive checks below have no counter of their own. They count only
        // towards the time of the whole round, so the named counters add up to less than
        // all_counts_ms.
        for (QString const& tag : catalogue.tagIds)
            total += catalogue.source->GetChildrenCount(tag);
        total += catalogue.source->HasChildren(SystemID::ArchivePhotos) +
                 catalogue.source->HasChildren(SystemID::ArchiveAlbums);
        // Every result goes into the total, and using the total here keeps the compiler from
        // treating the calls' results as unneeded.
        benchmark::DoNotOptimize(total);
        all += round.nsecsElapsed() / 1e6;
    }
    // The map holds sums over all rounds, so each is divided by the number of rounds to give the
    // mean time of one refresh.
    for (auto const& [name, ms] : spent)
        state.counters[name] = ms / static_cast<double>(state.iterations());
    ReportTarget(state, "all_counts_ms", all / static_cast<double>(state.iterations()), 30, 100);
    state.SetLabel(change == 0 ? "unchanged" : change == 1 ? "after a change" : "after a membership change");
}

void BM_Add10000Photos(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        DataModels photos;
        photos.reserve(10000);
        // The run number is kept in the shared catalogue and grows with each round, so ids and
        // paths do not repeat. In run 2, photo 5 gets number 2 * 10000 + 5 = 20005 and the path
        // /import/run2/new_5.jpg.
        int const run = catalogue.added++;
        // Places are dealt out in turn from 1 to PLACES, so the first photo gets place 1 and the
        // cycle starts again after PLACES photos.
        for (int i = 0; i < 10000; ++i)
            photos.emplace_back(QString("new_%1.jpg").arg(i), Id('n', run * 10000 + i), ItemType::Photo,
                                FromQString(QString("/import/run%1/new_%2.jpg").arg(run).arg(i)),
                                QDateTime(QDate(2022, 2, 2), QTime(2, 2)), 123456,
                                DataModel::GeoInfo(1 + i % PLACES, QString(), QString()), QDateTime());
        state.ResumeTiming();
        auto const ids = catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
        state.PauseTiming();
        // A partial insert would look faster than it is, so a differing number of returned ids
        // marks the run as failed.
        if (ids.size() != photos.size())
            state.SkipWithError("not every photo was added");
        // The photos added here have ids made with the letter n, which the pattern selects.
        // Removing them, untimed, lets every round add to a catalogue of the same size.
        auto transaction = catalogue.connection->StartTransaction("bench: remove added");
        transaction->Write("DELETE FROM data WHERE id LIKE 'n%'")->Exec({});
        transaction->Commit();
        // Dropped by hand while timing is paused, otherwise the transaction object would be
        // destroyed at the end of the body, in measured time.
        transaction.reset();
        state.ResumeTiming();
    }
}

void BM_Delete1000(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    std::vector<QString> ids;
    // Photos 5000 to 5999, 1000 in all. The catalogue has to be large enough to hold these
    // numbers, which matters when a smaller one is asked for.
    for (int i = 5000; i < 6000; ++i)
        ids.push_back(PhotoId(i));
    for (auto _ : state) {
        catalogue.source->DeleteData(ids);
        state.PauseTiming();
        // Puts the same photos back untimed, so the next round has 1000 photos to delete again.
        catalogue.source->RestoreData(ids);
        state.ResumeTiming();
    }
}

} // namespace

// A fixed number of iterations makes the library run the loop just that often, without trial runs
// to find a count. That suits steps this slow.
BENCHMARK(BM_OpenAndMigrate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CreateAndMigrateNewCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);
// With repetitions, the least time of a repetition is the figure that a busy machine disturbs least.
double Least(std::vector<double> const& values)
{
    // The list must not be empty, since the iterator is dereferenced unchecked. The library
    // computes statistics only from two repetitions up, so it holds: 41, 39 and 44 ms give 39.
    return *std::min_element(values.begin(), values.end());
}

// No repetitions are set here, so the min line appears only when they are asked for on the command
// line.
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
// Registered in the order 1, 2, 0, so the rounds over an unchanged catalogue come last.
BENCHMARK(BM_NavigationTreeCounts)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Add10000Photos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Delete1000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Takes the library's own flags out of argv, so whatever is left is unknown and ends the
    // program before the costly catalogue is built.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Builds the catalogue now, or the first benchmark to ask for it would carry that work.
    Shared();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
