#include "BriskenUI/Engine/Application/StartPrepare.h"
#include "BriskenUI/Engine/Application/CatalogueOpenException.h"

#include "AcceptingSourceHandler.h"
#include "KeptUpgrades.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/SystemID.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "Crestal/CrestalException.h"

#include "DataBase/ISQLReader.h"
#include "DataBase/ISQLTransaction.h"
#include "DataBase/ISQLWriter.h"
#include "DataBase/SQLiteConnection.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/VerboseLogCapture.h"

#include "Oskelt/AlertBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <set>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

QVariant Scalar(Ambrel::IDataBaseConnection& connection, QString const& statement)
{
    auto reader = connection.Read(statement, true);
    reader->Exec({});
    return reader->Next() ? reader->Value(0) : QVariant();
}

QByteArray Bytes(QString const& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A data folder that does not exist yet and the installed resources of the build.
class CreateDBConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(TestSupport::GeneratedGeoDatabase()));
        SetBundleFolder(QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath());
        qputenv("BRISKEN_DATA_DIR", DataFolder().toUtf8());
    }

    // The test's connections are gone and their checks ended with them: a report that they left
    // for the event loop would tell the user about this test's catalogue in a later one.
    void TearDown() override
    {
        std::vector<QString> late;
        Util::AlertBox::SetAnswerProvider([&late](Util::AlertBox const& box) {
            late.push_back(box.GetText());
            return QMessageBox::Close;
        });
        QCoreApplication::sendPostedEvents();
        Util::AlertBox::SetAnswerProvider({});
        for (auto const& text : late)
            ADD_FAILURE() << "told after the test's end: " << text.toStdString();
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
    }

    static void SetBundleFolder(QString const& folder) { qputenv("BRISKEN_RESOURCES_DIR", folder.toUtf8()); }

    QString DataFolder() const { return m_dir.File("user/data"); }
    QString CataloguePath() const { return QDir(DataFolder()).filePath("Brisken.db"); }
    QString GeoPath() const { return QDir(DataFolder()).filePath("GeoDatabase.db"); }

    TestSupport::TempDir m_dir;
};

TEST_F(CreateDBConnectionTest, FirstStartCopiesTheGeoDatabaseAndCreatesAMigratedCatalogue)
{
    TestSupport::VerboseLogCapture log;
    auto connection = CreateDBConnection();

    EXPECT_EQ(Bytes(GeoPath()).size(), QFileInfo(TestSupport::GeneratedGeoDatabase()).size());
    EXPECT_TRUE(QFile::exists(CataloguePath()));
    EXPECT_TRUE(log.Has("Database path: " + CataloguePath().toStdString()));
    EXPECT_EQ(Scalar(*connection, "SELECT value FROM constant WHERE name = 'DataBaseVersion'").toInt(), 4);
    EXPECT_GT(Scalar(*connection, "SELECT COUNT(*) FROM geo.Place").toInt(), 1000);

    auto transaction = connection->StartTransaction("test: temporary table");
    transaction->Write("CREATE TABLE tmp.t_probe(id varchar(36))")->Exec({});
    transaction->Commit();
}

// Finding the photos of a place looks them up by place instead of reading every photo.
TEST_F(CreateDBConnectionTest, ThePhotosOfAPlaceAreFoundThroughAnIndex)
{
    auto connection = CreateDBConnection();
    auto reader = connection->Read("EXPLAIN QUERY PLAN SELECT COUNT(d.id) FROM data d WHERE d.geo_id = 5 AND "
                                   "d.is_deleted = 0",
                                   true);
    reader->Exec({});
    QString plan;
    while (reader->Next())
        plan += reader->Value(3).toString() + "\n";
    EXPECT_TRUE(plan.contains("data_geo_id_deleted_index")) << plan.toStdString();
}

// Finding the photos in no album looks up each photo's own memberships instead of walking every album.
TEST_F(CreateDBConnectionTest, ThePhotosInNoAlbumAreFoundFromEachPhotosOwnMemberships)
{
    auto connection = CreateDBConnection();
    auto reader = connection->Read("EXPLAIN QUERY PLAN " + DatabaseArtifact::SelectUnorderedCount, true);
    reader->Exec({});
    QStringList searches;
    while (reader->Next())
        if (reader->Value(3).toString().startsWith("SEARCH c "))
            searches << reader->Value(3).toString();
    ASSERT_FALSE(searches.isEmpty());
    // The first search is the album branch's: it must start from the photo, not from the albums.
    EXPECT_TRUE(searches.front().contains("(child=?)")) << searches.join('\n').toStdString();
}

TEST_F(CreateDBConnectionTest, AWorkingGeoDatabaseIsKeptAlthoughTheInstalledOneDiffers)
{
    CreateDBConnection();
    QFile::remove(CataloguePath());
    QByteArray const before = Bytes(GeoPath());
    SetBundleFolder(m_dir.File("no-such-folder"));

    auto connection = CreateDBConnection();

    EXPECT_EQ(Bytes(GeoPath()), before);
    EXPECT_EQ(Scalar(*connection, "SELECT value FROM constant WHERE name = 'DataBaseVersion'").toInt(), 4);
}

TEST_F(CreateDBConnectionTest, ACatalogueAtTheProgramsVersionOpensAgain)
{
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: mark");
        transaction->Write("INSERT INTO constant(name, value) VALUES('probe', 'kept')")->Exec({});
        transaction->Commit();
    }
    auto connection = CreateDBConnection();
    EXPECT_EQ(Scalar(*connection, "SELECT value FROM constant WHERE name = 'probe'").toString(), "kept");
}

// Another catalogue opened while a late reader still holds the earlier one's connection (a grid's page
// read lets its share go on a later turn of the event loop): each is read while both are held, and the
// later one is read and written after the earlier one is let go.
TEST_F(CreateDBConnectionTest, ACatalogueOpenedWhileTheEarlierOneIsStillHeldWorksOnAfterItGoes)
{
    auto const mark = [](Ambrel::IDataBaseConnection& connection, QString const& value) {
        auto transaction = connection.StartTransaction("test: mark");
        transaction->Write("INSERT OR REPLACE INTO constant(name, value) VALUES('probe', :value)")
            ->Exec({{":value", value}});
        transaction->Commit();
    };
    auto const probe = [](Ambrel::IDataBaseConnection& connection) {
        return Scalar(connection, "SELECT value FROM constant WHERE name = 'probe'").toString();
    };
    auto earlier = CreateDBConnection();
    mark(*earlier, "earlier");
    qputenv("BRISKEN_DATA_DIR", m_dir.File("other/data").toUtf8());
    auto later = CreateDBConnection();
    mark(*later, "later");
    EXPECT_EQ(probe(*earlier), "earlier");
    EXPECT_EQ(probe(*later), "later");
    earlier.reset();
    EXPECT_EQ(probe(*later), "later");
    mark(*later, "after");
    EXPECT_EQ(probe(*later), "after");
}

TEST_F(CreateDBConnectionTest, ACatalogueOfANewerProgramIsRefusedAndLeftUnchanged)
{
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: newer version");
        transaction->Write("UPDATE constant SET value = '5' WHERE name = 'DataBaseVersion'")->Exec({});
        transaction->Commit();
    }
    QByteArray const before = Bytes(CataloguePath());

    try {
        CreateDBConnection();
        FAIL() << "a newer catalogue was opened";
    } catch (CatalogueOpenException const& e) {
        EXPECT_EQ(e.Problem(), CatalogueProblem::Newer);
        EXPECT_NE(GetDescription(e).find(
                      "Too big database version. Are you trying to use the old version of the application?"),
                  std::string::npos);
    }
    EXPECT_EQ(Bytes(CataloguePath()), before);
}

TEST_F(CreateDBConnectionTest, AMissingInstalledGeoDatabaseIsACopyFailureNamingTheSource)
{
    QString const bundle = m_dir.File("empty-bundle");
    QDir().mkpath(bundle);
    SetBundleFolder(bundle);

    try {
        CreateDBConnection();
        FAIL() << "opened without a geo database";
    } catch (Crestal::CopyFileExceptionSorvent const& e) {
        EXPECT_EQ(GetDescription(e), "Cannot copy geo database into " + GeoPath().toStdString());
        EXPECT_EQ(GetFilename(e), QDir(bundle).filePath("GeoDatabase.db").toStdString());
        auto const* code = boost::get_error_info<Crestal::TagCrestalErrorCode>(e);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(static_cast<int>(*code), 14);
    }
    EXPECT_FALSE(QFile::exists(CataloguePath()));
}

// A way to spoil a database file of the data folder: it gets the path of the file.
struct DamageCase {
    char const* label;
    bool geo; // the place database rather than the catalogue
    std::function<bool(QString const&)> spoil; // false when it cannot be done here
    CatalogueProblem problem;
    char const* told; // part of the box's text
};

bool Rewrite(QString const& path, std::function<void(QByteArray&)> const& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    change(bytes);
    file.resize(0);
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

bool Truncate(QString const& path)
{
    return Rewrite(path, [](QByteArray& bytes) { bytes.truncate(bytes.size() / 2); });
}

bool ZeroPages(QString const& path)
{
    return Rewrite(path, [](QByteArray& bytes) {
        for (int at = 4096; at < 4 * 4096 && at < bytes.size(); ++at)
            bytes[at] = 0;
    });
}

bool RandomBytes(QString const& path)
{
    return Rewrite(path, [](QByteArray& bytes) {
        for (auto& byte : bytes)
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    });
}

bool Empty(QString const& path)
{
    return Rewrite(path, [](QByteArray& bytes) { bytes.clear(); });
}

// Even the superuser cannot write an immutable file.
bool Immutable(QString const& path)
{
    return QProcess::execute("chattr", {"+i", path}) == 0 && !QFileInfo(path).isWritable();
}

bool NewerVersion(QString const& path)
{
    auto connection = Ambrel::SQLiteConnection::Create(FromQString(path), "test: newer",
                                                       Ambrel::SQLiteConnection::SQLiteCreatorDefault, {});
    auto transaction = connection->StartTransaction("test: newer version");
    transaction->Write("UPDATE constant SET value = '5' WHERE name = 'DataBaseVersion'")->Exec({});
    transaction->Commit();
    return true;
}

class DamagedCatalogueTest : public CreateDBConnectionTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    void TearDown() override
    {
        QProcess::execute("chattr", {"-i", Damaged()});
        Util::AlertBox::SetAnswerProvider({});
        CreateDBConnectionTest::TearDown();
    }

    QString Damaged() const { return GetParam().geo ? GeoPath() : CataloguePath(); }
};

// A catalogue or place database that cannot be used is refused before anything writes to it: the
// box names the file, says why and offers only to quit, and the file stays byte for byte.
TEST_P(DamagedCatalogueTest, IsToldAboutAndLeftByteIdentical)
{
    DamageCase const& test = GetParam();
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: pages");
        transaction->Write("CREATE TABLE filler(x)")->Exec({});
        for (int i = 0; i < 100; ++i)
            transaction->Write("INSERT INTO filler VALUES(randomblob(1000))")->Exec({});
        transaction->Commit();
    }
    if (!test.spoil(Damaged()))
        GTEST_SKIP() << "cannot " << test.label << " here";
    QByteArray const before = Bytes(Damaged());
    std::vector<QString> texts;
    std::vector<QMessageBox::StandardButtons> buttons;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        texts.push_back(box.GetText());
        buttons.push_back(box.GetButtons());
        return QMessageBox::Close;
    });

    try {
        CreateDBConnection();
        FAIL() << "opened a catalogue that was spoiled: " << test.label;
    } catch (CatalogueOpenException const& e) {
        EXPECT_EQ(e.Problem(), test.problem) << GetDescription(e);
        EXPECT_EQ(e.File(), Damaged());
        ShowCatalogueProblem(e);
    }

    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains(Damaged())) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(test.told)) << texts[0].toStdString();
    EXPECT_EQ(buttons[0], QMessageBox::StandardButtons(QMessageBox::Close));
    EXPECT_EQ(Bytes(Damaged()), before);
    for (QString const suffix : {"-journal", "-wal"})
        EXPECT_FALSE(QFile::exists(Damaged() + suffix)) << suffix.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCatalogueTest,
    ::testing::Values(DamageCase{"Truncated", false, Truncate, CatalogueProblem::Damaged, "damaged"},
                      DamageCase{"ZeroedPages", false, ZeroPages, CatalogueProblem::Damaged, "damaged"},
                      DamageCase{"RandomBytes", false, RandomBytes, CatalogueProblem::Damaged, "damaged"},
                      DamageCase{"ReadOnly", false, Immutable, CatalogueProblem::ReadOnly, "read-only"},
                      DamageCase{"Empty", false, Empty, CatalogueProblem::Damaged, "damaged"},
                      DamageCase{"Newer", false, NewerVersion, CatalogueProblem::Newer, "newer version"},
                      DamageCase{"GeoRandomBytes", true, RandomBytes, CatalogueProblem::Damaged, "place database"},
                      DamageCase{"GeoTruncated", true, Truncate, CatalogueProblem::Damaged, "damaged"},
                      DamageCase{"GeoEmpty", true, Empty, CatalogueProblem::Damaged, "damaged"}),
    [](auto const& info) { return std::string(info.param.label); });

// The pages whose originals a rollback journal holds, read as the engine lays the journal out.
std::set<qint64> JournalPages(QString const& journal)
{
    QByteArray const bytes = Bytes(journal);
    std::set<qint64> pages;
    if (bytes.size() < 28)
        return pages;
    auto const* at = reinterpret_cast<uchar const*>(bytes.constData());
    qint64 const records = qFromBigEndian<quint32>(at + 8);
    qint64 const sector = qFromBigEndian<quint32>(at + 20);
    qint64 const pageSize = qFromBigEndian<quint32>(at + 24);
    for (qint64 i = 0, offset = sector; i < records && offset + 4 + pageSize + 4 <= bytes.size(); ++i) {
        pages.insert(qFromBigEndian<quint32>(at + offset));
        offset += 4 + pageSize + 4;
    }
    return pages;
}

// The file's size against what its header says it holds.
bool ShorterThanItsHeader(QString const& path)
{
    QByteArray const header = Bytes(path).left(100);
    auto const* at = reinterpret_cast<uchar const*>(header.constData());
    qint64 const pageSize = qFromBigEndian<quint16>(at + 16);
    return QFileInfo(path).size() < qFromBigEndian<quint32>(at + 28) * pageSize;
}

// The file's journal mode set back to the rollback journal; false when the engine refuses.
bool KeepWithRollbackJournal(QString const& path)
{
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done && !QFile::exists(path + "-wal");
}

// What is done to the file and its journal after the kill, and whether every start opens it then.
struct KilledCase {
    char const* label;
    std::function<void(QString const& file, QString const& journal, qint64 dataRoot)> after;
    bool opens;
};

void PrintTo(KilledCase const& test, std::ostream* out)
{
    *out << test.label;
}

class KilledCommitTest : public CreateDBConnectionTest, public ::testing::WithParamInterface<KilledCase> {};

// A process killed with SIGKILL in the middle of a commit that grows the catalogue (a child that writes
// with SQLite alone, so that the journal is the engine's own, in a catalogue kept with a rollback journal
// as earlier versions kept it) leaves the file shorter than its header says, beside a hot journal. The engine's first read rolls that back: every start opens the catalogue with
// every committed photo and none of the lost commit, and the first pages of the tables are judged as the
// rollback left them. A file cut short without its journal, or beside a journal that is not hot, is still
// refused, and left as it is.
TEST_P(KilledCommitTest, EveryStartOpensWhatTheEngineRecoversAndRefusesWhatIsStillCutShort)
{
    constexpr int COMMITTED = 300;
    constexpr int LOST = 3000;
    qint64 dataRoot = 0;
    {
        auto connection = CreateDBConnection();
        dataRoot = Scalar(*connection, "SELECT rootpage FROM sqlite_master WHERE name = 'data'").toLongLong();
    }
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(KeepWithRollbackJournal(CataloguePath()));
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(BRISKEN_KILLED_COMMIT_WRITER,
                 {CataloguePath(), SystemID::AllPhotos, QString::number(COMMITTED), QString::number(LOST)});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray output;
    while (!output.contains("in commit") && writer.waitForReadyRead(60000))
        output += writer.readAllStandardOutput();
    ASSERT_TRUE(output.contains("in commit")) << output.toStdString();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);
    QString const journal = CataloguePath() + "-journal";
    ASSERT_TRUE(QFile::exists(journal));
    ASSERT_TRUE(ShorterThanItsHeader(CataloguePath()));
    ASSERT_EQ(JournalPages(journal).count(dataRoot), 1u) << "the lost commit changed the photos' first page";

    KilledCase const& test = GetParam();
    test.after(CataloguePath(), journal, dataRoot);
    QByteArray const file = Bytes(CataloguePath());
    auto const journalNow = [&] { return QFile::exists(journal) ? Bytes(journal) : QByteArray(); };
    QByteArray const journalBytes = journalNow();
    std::vector<QString> texts;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        texts.push_back(box.GetText());
        return QMessageBox::Close;
    });

    for (int start = 0; start < 3; ++start) {
        if (!test.opens) {
            try {
                CreateDBConnection();
                ADD_FAILURE() << "start " << start << " opened a catalogue cut short";
            } catch (CatalogueOpenException const& e) {
                EXPECT_EQ(e.Problem(), CatalogueProblem::Damaged) << GetDescription(e);
            }
            EXPECT_EQ(Bytes(CataloguePath()), file);
            EXPECT_EQ(journalNow(), journalBytes);
            continue;
        }
        try {
            auto connection = CreateDBConnection();
            EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM data WHERE id LIKE 'kept%'").toInt(), COMMITTED);
            EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM data WHERE id LIKE 'lost%'").toInt(), 0);
            EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok");
            EXPECT_EQ(Scalar(*connection, "PRAGMA journal_mode").toString(), "wal");
        } catch (CatalogueOpenException const& e) {
            ADD_FAILURE() << "start " << start << " refused the catalogue: " << GetDescription(e);
        }
        EXPECT_FALSE(QFile::exists(journal));
        QCoreApplication::sendPostedEvents();
    }
    Util::AlertBox::SetAnswerProvider({});
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KilledCommitTest,
    ::testing::Values(KilledCase{"HotJournal", [](QString const&, QString const&, qint64) {}, true},
                      // A page the commit had written only in part: the rollback writes its original back before the
                      // first pages of the tables are read.
                      KilledCase{"HotJournalAndATornFirstPage",
                                 [](QString const& file, QString const&, qint64 dataRoot) {
                                     ASSERT_TRUE(Rewrite(file, [&](QByteArray& bytes) {
                                         int const pageSize = qFromBigEndian<quint16>(bytes.constData() + 16);
                                         bytes.replace((dataRoot - 1) * pageSize, pageSize,
                                                       QByteArray(pageSize, '\xff'));
                                     }));
                                 },
                                 true},
                      KilledCase{"NoJournal",
                                 [](QString const&, QString const& journal, qint64) { QFile::remove(journal); }, false},
                      // What a journal left by a finished write in the persistent journal mode looks like: not hot.
                      KilledCase{"StaleJournal",
                                 [](QString const&, QString const& journal, qint64) {
                                     ASSERT_TRUE(Rewrite(journal, [](QByteArray& bytes) {
                                         bytes.replace(0, 28, QByteArray(28, 0));
                                     }));
                                 },
                                 false}),
    [](auto const& info) { return std::string(info.param.label); });

// Damage inside a table, past the first pages of the tables that the start checks, is found by the full
// check beside the start: no write of the program reaches the file, and the user is told in the same box.
TEST_F(CreateDBConnectionTest, DamageInsideATableIsToldAboutAndNothingIsWritten)
{
    qint64 pageSize = 0, pages = 0;
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: pages");
        transaction->Write("CREATE TABLE filler(x)")->Exec({});
        for (int i = 0; i < 400; ++i)
            transaction->Write("INSERT INTO filler VALUES(randomblob(1000))")->Exec({});
        transaction->Commit();
        pageSize = Scalar(*connection, "PRAGMA page_size").toLongLong();
        pages = Scalar(*connection, "PRAGMA page_count").toLongLong();
    }
    // A leaf of the filler, which was written last.
    ASSERT_TRUE(Rewrite(CataloguePath(), [&](QByteArray& bytes) {
        bytes.replace((pages - 3) * pageSize, pageSize, QByteArray(pageSize, 0));
    }));
    QByteArray const before = Bytes(CataloguePath());
    std::vector<QString> texts;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        texts.push_back(box.GetText());
        return QMessageBox::Close;
    });

    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: write");
        transaction->Write("INSERT INTO constant(name, value) VALUES('probe', 'written')")->Exec({});
        EXPECT_THROW(transaction->Commit(), Exception);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !texts.empty(); }, 5000));
    }

    Util::AlertBox::SetAnswerProvider({});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains(CataloguePath())) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("damaged")) << texts[0].toStdString();
    EXPECT_EQ(Bytes(CataloguePath()), before);
    EXPECT_FALSE(QFile::exists(CataloguePath() + "-journal"));
}

// Another program writes the catalogue through SQLite alone, without this program's SQL functions: its
// rows, renames and deletions are read as this program's own, and the names it gave get their search keys.
TEST_F(CreateDBConnectionTest, ACatalogueWrittenByAPlainSQLiteProgramIsReadRight)
{
    CreateDBConnection();
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(CataloguePath().toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    QString const all = SystemID::AllPhotos;
    QString const sql = "INSERT INTO data (id, name, name_lower, type, path, date_time, file_size) VALUES "
                        "('p1', 'Berg.jpg', lower('Berg.jpg'), 0, '/photos/Berg.jpg', '2021-03-04 05:06:07', 10), "
                        "('p2', 'Äpfel.jpg', lower('Äpfel.jpg'), 0, '/photos/Äpfel.jpg', '2021-03-04 05:06:08', 10), "
                        "('p3', 'gone.jpg', lower('gone.jpg'), 0, '/photos/gone.jpg', '2021-03-04 05:06:09', 10); "
                        "INSERT INTO child (id, child, num) VALUES ('" +
                        all + "', 'p1', 1), ('" + all + "', 'p2', 2), ('" + all +
                        "', 'p3', 3); "
                        "UPDATE data SET name = 'Ölberg.jpg' WHERE id = 'p1'; "
                        "DELETE FROM child WHERE child = 'p3'; DELETE FROM data WHERE id = 'p3';";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(plain, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(plain);

    auto connection = CreateDBConnection();
    ASSERT_TRUE(RunKeptUpgrades()) << "the names are lowered after the first paint";
    AcceptingSourceHandler handler;
    auto source = MetaDataSource::Create(connection, handler);
    std::set<QString> names;
    for (auto const& photo : source->GetChildDataSimple(all, false))
        names.insert(photo.name);
    EXPECT_EQ(names, (std::set<QString>{"Ölberg.jpg", "Äpfel.jpg"}));
    EXPECT_EQ(source->GetChildrenCount(all), 2);
    EXPECT_EQ(Scalar(*connection, "SELECT name_lower FROM data WHERE id = 'p1'").toString(), "ölberg.jpg");
    EXPECT_EQ(Scalar(*connection, "SELECT name_lower FROM data WHERE id = 'p2'").toString(), "äpfel.jpg");
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM name_key_queue").toInt(), 0);
}

// The program's own writes of names leave nothing to be lowered again at the next open.
TEST_F(CreateDBConnectionTest, NamesWrittenByThisProgramAreNotKeptForTheNextOpen)
{
    auto connection = CreateDBConnection();
    auto transaction = connection->StartTransaction("test: names");
    transaction->Write("INSERT INTO data (id, name, name_lower, type) VALUES ('a', 'Ölberg', lower('Ölberg'), 2)")
        ->Exec({});
    transaction->Write("UPDATE data SET name = 'Überlingen' WHERE id = 'a'")->Exec({});
    transaction->Commit();
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM name_key_queue").toInt(), 0);
    EXPECT_EQ(Scalar(*connection, "SELECT name_lower FROM data WHERE id = 'a'").toString(), "überlingen");
}

// A catalogue made before the name keys (no name_key_queue, none of its triggers) opens and shows its
// first page while their write cannot be made yet (another program holds the catalogue's write lock);
// the objects come once the lock is free, the names keep their keys, and a name another program writes
// afterwards is lowered at the next open.
TEST_F(CreateDBConnectionTest, ACatalogueMadeBeforeTheNameKeysShowsItsFirstPageBeforeTheyAreMade)
{
    QString const all = SystemID::AllPhotos;
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: photos");
        transaction
            ->Write("INSERT INTO data (id, name, name_lower, type) VALUES ('p1', 'Ölberg.jpg', "
                    "lower('Ölberg.jpg'), 0)")
            ->Exec({});
        transaction->Write("INSERT INTO child (id, child, num) VALUES ('" + all + "', 'p1', 1)")->Exec({});
        transaction->Write("DROP TRIGGER name_key_on_add_item")->Exec({});
        transaction->Write("DROP TRIGGER name_key_on_rename_item")->Exec({});
        transaction->Write("DROP TABLE name_key_queue")->Exec({});
        transaction->Commit();
    }
    QCoreApplication::sendPostedEvents();
    QString const objects = "SELECT count(*) FROM sqlite_master WHERE name IN ('name_key_queue', "
                            "'name_key_on_add_item', 'name_key_on_rename_item')";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(CataloguePath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto connection = CreateDBConnection();
    AcceptingSourceHandler handler;
    auto source = MetaDataSource::Create(connection, handler);
    auto const page = source->GetChildDataSimple(all, false);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page.front().name, "Ölberg.jpg");
    EXPECT_EQ(Scalar(*connection, objects).toInt(), 0) << "the first page came before the objects' write";

    StartUpgrades::RunKept();
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Scalar(*connection, objects).toInt() == 3; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !StartUpgrades::Busy(); }, 30000));
    EXPECT_EQ(Scalar(*connection, "SELECT name_lower FROM data WHERE id = 'p1'").toString(), "ölberg.jpg");
    ASSERT_EQ(sqlite3_exec(other, "UPDATE data SET name = 'Äpfel.jpg' WHERE id = 'p1'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    source.reset();
    connection.reset();
    QCoreApplication::sendPostedEvents();

    auto reopened = CreateDBConnection();
    ASSERT_TRUE(RunKeptUpgrades());
    EXPECT_EQ(Scalar(*reopened, "SELECT name_lower FROM data WHERE id = 'p1'").toString(), "äpfel.jpg");
}

} // namespace
} // namespace Kelvor::Brisken::Test
