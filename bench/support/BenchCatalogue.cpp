/*
 * Builds a synthetic photo catalogue in SQLite and opens a working copy of it for benchmarks, with
 * helpers for ids, the photo count and peak memory. The constructor looks for a catalogue kept
 * under the cache directory, has one generated if its main database is missing, then copies both
 * database files and opens the copies. Generation is thus paid once per generator version and
 * photo count, and what a benchmark writes stays in its copy. Ids follow from a letter and a
 * number, so benchmarks can name rows without looking them up.
 */
#include "BenchCatalogue.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Kelvor::Brisken::Bench {

// The atomic counter gives each connection in the process a name of its own; a catalogue that has
// to be generated takes three, for the geo database, the new catalogue and the opened copy.
QString ConnectionName()
{
    static std::atomic<int> counter{0};
    return QString("CatalogueBench%1").arg(counter.fetch_add(1));
}

// The number is padded with zeros to 35 digits, so ids of one kind sort as text in number order
// and SQL can get the number back from substr(id, 2). Id('a', 12) is an a, 33 zeros and 12.
QString Id(char kind, int n)
{
    return QString("%1%2").arg(QChar(kind)).arg(n, 35, 10, QChar('0'));
}

QString PhotoId(int n)
{
    return Id('f', n);
}

// Read once and kept, so that the cache folder name and the generated rows agree on the count. An
// unset, non-numeric, zero or negative value gives 100000.
int Photos()
{
    static int const photos = [] {
        bool ok = false;
        int const asked = qEnvironmentVariableIntValue("BRISKEN_BENCH_PHOTOS", &ok);
        return ok && asked > 0 ? asked : 100000;
    }();
    return photos;
}

double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel gives this line in kB: for 204800 kB, stod skips the blanks, stops before the
    // unit, and the division gives 200. Without such a line the result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Writing 5 to clear_refs resets the peak resident size to the current one.
void ResetPeak()
{
    // The temporary stream closes at the end of the statement, which flushes the value before the
    // function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Run(Ambrel::IDataBaseConnection& connection, QString const& statement, Ambrel::QueryParameters const& p)
{
    connection.Read(statement, true)->Exec(p);
}

Ambrel::AttachList Catalogue::Attach() const
{
    return {{FromQString(File("GeoDatabase.db")), "geo"}, {ioPath(":memory:"), "tmp"}};
}

SP<Ambrel::IDataBaseConnection> Catalogue::Open() const
{
    return Ambrel::SQLiteConnection::Create(FromQString(File("Brisken.db")), ConnectionName(),
                                            DatabaseArtifact::CreateBriskenDatabase(), Attach(),
                                            Ambrel::Sharing::GuiReadsApart);
}

void Catalogue::MakeGeo(QString const& folder)
{
    auto geo = Ambrel::SQLiteConnection::Create(FromQString(folder + "/GeoDatabase.db"), ConnectionName(),
                                                DatabaseArtifact::CreateGeoDatabase(), {});
    // The lower-case columns must exist before the inserts below, which fill them.
    Run(*geo, "ALTER TABLE Place ADD COLUMN name_lower TEXT");
    Run(*geo, "ALTER TABLE Translation ADD COLUMN description_lower TEXT");
    Run(*geo, "INSERT INTO Locale(id, locale) VALUES(1, 'en_US'), (2, 'de_DE')");
    auto transaction = geo->StartTransaction("bench: places");
    auto place = transaction->Write(
        "INSERT INTO Place(id, name, name_lower, country) VALUES(:id, :name, lower(:name), :country)");
    auto translation = transaction->Write("INSERT INTO Translation(placeId, localeId, description, "
                                          "description_lower) VALUES(:id, 2, :name, lower(:name))");
    for (int i = 1; i <= PLACES; ++i) {
        // The first COUNTRIES places have no country and serve as the countries of the rest, since
        // 1 + i % COUNTRIES stays within 1 to COUNTRIES. With 10 countries, place 25 would belong
        // to place 6.
        QVariant const country = i <= COUNTRIES ? QVariant(QVariant::LongLong) : QVariant(qlonglong(1 + i % COUNTRIES));
        place->Exec({{":id", i}, {":name", QString("Place %1").arg(i)}, {":country", country}});
        translation->Exec({{":id", i}, {":name", QString("Ort %1").arg(i)}});
    }
    // Committed before the indexes are made, so that they are built once over full tables instead
    // of being updated by each insert.
    transaction->Commit();
    // The indexes the generated geo database has.
    Run(*geo, "CREATE INDEX index_sector ON Place(sector)");
    Run(*geo, "CREATE INDEX desc_index ON Translation(description_lower)");
    Run(*geo, "CREATE INDEX place_name_index ON Place(name_lower)");
    Run(*geo, "CREATE INDEX place_country_index ON Place(country)");
}

// Synthetic rows written straight through the schema's statements, in one transaction.
void Catalogue::Generate(Ambrel::IDataBaseConnection& connection)
{
    auto transaction = connection.StartTransaction("bench: generate");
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
        // A tag takes three rows: itself and two children, of which p (type 2) gets photos below
        // and q (type 1) gets none.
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
    // Photo paths below use i % 200, so both numbers must change together.
    for (int f = 0; f < 200; ++f)
        folder->Exec({{":path", QString("/photos/folder%1").arg(f)}});
    // Remainders of the photo number decide everything, so each run makes the same rows. Photo 20
    // is taken 12000 seconds after the start, at 15:20, and is linked to a tag's p row and queued,
    // but is in no album, being a multiple of 10.
    for (int i = 0, photos = Photos(); i < photos; ++i) {
        QString const id = PhotoId(i);
        // Every third photo has no place; the others get one within 1 to PLACES, the ids MakeGeo
        // writes.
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

namespace {

// Bumped whenever the generated rows change, so that a kept catalogue of the old form is not reused.
constexpr int GENERATOR_VERSION = 2;

// The name carries only the version and the photo count, so a change to ALBUMS, TAGS or PLACES
// needs a new version too.
QString CachedFolder()
{
    return QStringLiteral("%1/v%2-%3")
        .arg(QStringLiteral(BRISKEN_BENCH_CACHE_DIR))
        .arg(GENERATOR_VERSION)
        .arg(Photos());
}

void CopyFile(QString const& from, QString const& to)
{
    // QFile::copy does not overwrite, so an earlier file has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
    // The copy takes over the permissions of its source; the owner must be able to write even if
    // the kept file is read-only.
    QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// Generated in a folder of its own beside the kept one and renamed into place once complete, so that
// an interrupted generation is never taken for a catalogue.
void Catalogue::MakeCached(QString const& folder)
{
    QString const staging = folder + QStringLiteral(".part");
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        throw std::runtime_error("cannot make " + staging.toStdString());
    // The geo database comes first because the connection below attaches its file.
    MakeGeo(staging);
    {
        // The connection lives only in this block, so it is let go before the folder holding its
        // files is renamed.
        auto made = Ambrel::SQLiteConnection::Create(FromQString(staging + "/Brisken.db"), ConnectionName(),
                                                     DatabaseArtifact::CreateBriskenDatabase(),
                                                     {{FromQString(staging + "/GeoDatabase.db"), "geo"},
                                                      {ioPath(":memory:"), "tmp"}});
        if (DatabaseArtifact::Migrate(*made) == MigrationResult::TooBigVersion)
            throw std::runtime_error("the new catalogue is too new");
        Generate(*made);
        DatabaseArtifact::EnsureSearchIndexes(*made);
        DatabaseArtifact::EnsureKeptCounts(*made);
    }
    // A folder without Brisken.db may still be there, and a rename does not replace a folder that
    // has files in it.
    QDir(folder).removeRecursively();
    if (!QDir().rename(staging, folder))
        throw std::runtime_error("cannot keep the generated catalogue in " + folder.toStdString());
}

Catalogue::Catalogue()
{
    // This holds for the whole process, so a later Catalogue would redirect the variable to its
    // own folder.
    qputenv("BRISKEN_DATA_DIR", dir.path().toUtf8());
    for (int t = 0; t < TAGS; ++t)
        tagIds.push_back(Id('t', t));
    QString const cached = CachedFolder();
    if (!QFileInfo::exists(cached + "/Brisken.db"))
        MakeCached(cached);
    for (char const* name : {"Brisken.db", "GeoDatabase.db"})
        CopyFile(cached + "/" + name, File(name));
    connection = Open();
    // The kept file may come from a build with an older schema, which the cache folder name does
    // not show, so the steps done at generation are repeated on the copy.
    if (DatabaseArtifact::Migrate(*connection) == MigrationResult::TooBigVersion)
        throw std::runtime_error("the kept catalogue is too new");
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    DatabaseArtifact::EnsureKeptCounts(*connection);
    source = MetaDataSource::Create(connection, handler);
    // Matches locale 2 in MakeGeo, the one its translations are written for.
    source->SetLocale("de_DE");
}

} // namespace Kelvor::Brisken::Bench
