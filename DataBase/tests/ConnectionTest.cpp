/*
 * Opens SQLiteConnection objects on files in the fixture's temporary folder and checks what they
 * leave on disk and in the schema. The first tests cover the life of a file: when the creator
 * runs, what a failure leaves behind, and how attached files and shared names behave. The next
 * ones look at the settings, SQL functions and value conversions that a connection brings along.
 * The last group queues scratch tables and runs the pass that drops them, by a direct call or
 * through the event loop. Both a throw and the state after it matter, so the failure tests look at
 * the file or table again.
 */
#include "DataBaseFixture.h"

#include "DataBase/DateText.h"

#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <thread>

namespace Kelvor::Ambrel::Test {

TEST_F(DataBaseTest, CreatorRunsOnceForANewFileOnly)
{
    int runs = 0;
    auto creator = [&](IDataBaseConnection& connection) {
        ++runs;
        auto transaction = connection.StartTransaction("Create database");
        transaction->Write("CREATE TABLE marker(x)")->Exec({});
        transaction->Commit();
    };
    // The first connection is let go before the second Open, so the second one meets a finished
    // file with nobody holding it. The marker table then comes from the single run of the creator.
    Open("new.db", creator).reset();
    auto again = Open("new.db", creator);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Scalar(*again, "SELECT count(*) FROM sqlite_master WHERE name = 'marker'").toInt(), 1);
}

TEST_F(DataBaseTest, FailingCreatorLeavesNoFile)
{
    // The second CREATE names a table that the same transaction has just made, so the throw comes
    // halfway: one statement done, nothing committed.
    auto failing = [](IDataBaseConnection& connection) {
        auto transaction = connection.StartTransaction("Create database");
        transaction->Write("CREATE TABLE half(x)")->Exec({});
        transaction->Write("CREATE TABLE half(x)")->Exec({});
        transaction->Commit();
    };
    EXPECT_THROW(Open("broken.db", failing), Exception);
    EXPECT_FALSE(QFile::exists(m_dir.File("broken.db")));
    // The same path must count as new again. Had the failed attempt left even an empty file, runs
    // could stay at 0.
    int runs = 0;
    Open("broken.db", [&](IDataBaseConnection&) { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(DataBaseTest, FailingAttachOnANewFileLeavesNoFile)
{
    int runs = 0;
    // The attached path lies in a folder that does not exist. With runs still at 0, the attach is
    // seen to fail before the creator gets its turn, and the main file must be gone all the same.
    EXPECT_THROW(Open("new.db", [&](IDataBaseConnection&) { ++runs; },
                      {{FromQString(m_dir.File("no/such/geo.db")), "geo"}}),
                 Exception);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(QFile::exists(m_dir.File("new.db")));
}

// SQLiteCreatorDefault is for files that should already exist: on a new path it makes Open throw,
// and the attempt leaves no empty file for a later Open to mistake for a database.
TEST_F(DataBaseTest, DefaultCreatorRefusesANewFile)
{
    EXPECT_THROW(Open("none.db", SQLiteConnection::SQLiteCreatorDefault), Exception);
    EXPECT_FALSE(QFile::exists(m_dir.File("none.db")));
}

TEST_F(DataBaseTest, MissingFolderGivesAClosedConnectionWhoseFirstStatementFails)
{
    bool ran = false;
    // A missing folder does not make Open throw, unlike a failing creator. The caller gets a
    // closed connection, and the error surfaces at the first Read.
    auto connection = Open("no/such/folder/x.db", [&](IDataBaseConnection&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(static_cast<SQLiteConnection&>(*connection).IsOpen());
    EXPECT_THROW(connection->Read("SELECT 1", true), Exception);
    QDir(m_dir.Path()).mkpath("no/such/folder");
    // The connection keeps the creator it was given: once the folder exists, opening the same
    // object runs it, which sets ran. The lambda holds ran by reference, so ran has to outlive the
    // connection's use of it.
    EXPECT_TRUE(static_cast<SQLiteConnection&>(*connection).OpenConnection({}));
    EXPECT_TRUE(ran);
}

// A file opened again under the name of a connection that is still held (a catalogue closed and opened
// again while a late reader keeps the first connection's last share): each connection reads its own
// file while it lives, and the one let go last leaves the other working.
TEST_F(DataBaseTest, TwoConnectionsOfOneNameEachKeepTheirFileUntilTheyGo)
{
    // The fixture's Open makes a fresh name for each call, so this test calls Create itself to
    // give both connections the same one.
    QString const name = UniqueConnectionName();
    auto const open = [&](QString const& file, int rows) {
        auto connection = SQLiteConnection::Create(FromQString(m_dir.File(file)), name, NoCreator, {});
        RunSql(*connection, "CREATE TABLE item(n INTEGER)");
        auto transaction = connection->StartTransaction("test rows");
        for (int n = 0; n < rows; ++n)
            Insert(*transaction, n);
        transaction->Commit();
        return connection;
    };
    auto earlier = open("earlier.db", 1);
    auto later = open("later.db", 2);
    // Asked after the second open: a connection that looked its file up by name would find the
    // later one here and count 2 rows.
    EXPECT_EQ(Count(*earlier), 1);
    earlier.reset();
    EXPECT_EQ(Count(*later), 2);
    // The remaining connection must still write as well as read: its 2 rows and this insert make
    // 3.
    auto transaction = later->StartTransaction("after the earlier one went");
    Insert(*transaction, 3);
    transaction->Commit();
    EXPECT_EQ(Count(*later), 3);
    later.reset();
    // With both holders gone the name can be taken once more, for a third file with 4 rows.
    EXPECT_EQ(Count(*open("again.db", 4)), 4);
}

TEST_F(DataBaseTest, AttachesFilesWhosePathHoldsAQuote)
{
    {
        // The inner scope closes this file before it is attached below. The apostrophe in its name
        // would end a quoted SQL text early unless the attach escapes or binds the path.
        auto side = Open("it's side.db");
        RunSql(*side, "CREATE TABLE Place(id INTEGER)");
        RunSql(*side, "INSERT INTO Place(id) VALUES(42)");
    }
    auto connection = Open("main.db", NoCreator, {{FromQString(m_dir.File("it's side.db")), "geo"}});
    EXPECT_EQ(Scalar(*connection, "SELECT id FROM geo.Place").toInt(), 42);
    // Without a schema name SQLite searches the attached databases too, and main has no Place of
    // its own, so both queries reach the same row.
    EXPECT_EQ(Scalar(*connection, "SELECT id FROM Place").toInt(), 42);
}

TEST_F(DataBaseTest, ForeignKeysAreEnforced)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE parent(id INTEGER PRIMARY KEY)");
    RunSql(*connection, "CREATE TABLE child(id INTEGER REFERENCES parent(id) ON DELETE CASCADE)");
    // SQLite normally leaves foreign keys off until a connection turns them on, so the throw shows
    // that opening did so. The parent table is empty, hence no row with id 1 to refer to.
    auto transaction = connection->StartTransaction("fk");
    EXPECT_THROW(transaction->Write("INSERT INTO child(id) VALUES(1)")->Exec({}), Exception);
}

TEST_F(DataBaseTest, TheFileKeepsAPageCacheLargerThanTheEngineDefault)
{
    // The engine's default is 2000 KiB (a negative size counts KiB).
    auto connection = Open();
    // Less than -2000 means more than 2000 KiB: -8000 would pass as 8000 KiB. A positive setting
    // counts pages and fails here whatever its size.
    EXPECT_LT(Scalar(*connection, "PRAGMA main.cache_size").toInt(), -2000);
}

TEST_F(DataBaseTest, ReaderMapsColumnsByFirstAliasCaseSensitively)
{
    auto connection = Open();
    // Two columns share the alias ID, with values 1 and 3. Reading 1 shows that the first one
    // wins.
    auto reader = connection->Read("SELECT 1 ID, 2 NAME, 3 ID", true);
    reader->Exec({});
    ASSERT_TRUE(reader->Next());
    EXPECT_EQ(reader->Value(reader->IndexOf("ID", true)).toInt(), 1);
    // The flag decides what an unknown name does: false gives -1, true throws. A wrong case counts
    // as unknown.
    EXPECT_EQ(reader->IndexOf("id", false), -1);
    EXPECT_THROW(reader->IndexOf("id", true), Exception);
    EXPECT_FALSE(reader->Next());
}

TEST_F(DataBaseTest, RepeatedPlaceholderBindsOneValue)
{
    auto connection = Open();
    auto reader = connection->Read("SELECT :x || '-' || :x", true);
    reader->Exec({{":x", "ab"}});
    ASSERT_TRUE(reader->Next());
    EXPECT_EQ(reader->Value(0).toString(), "ab-ab");
}

TEST_F(DataBaseTest, StatementErrorCarriesDriverTextAndStatement)
{
    auto connection = Open();
    try {
        // The statement is prepared inside Read, so the error comes before any Exec.
        connection->Read("SELECT * FROM missing_table", true);
        FAIL();
    } catch (Exception const& e) {
        std::string const text = GetDescription(e);
        EXPECT_NE(text.find("no such table: missing_table"), std::string::npos) << text;
        EXPECT_NE(text.find("SELECT * FROM missing_table"), std::string::npos) << text;
    }
}

TEST_F(DataBaseTest, ReaderThatFailsToPrepareLeavesTheLockFree)
{
    auto connection = Open();
    EXPECT_THROW(connection->Read("SELEC nonsense", true), Exception);
    bool read = false;
    // Another thread has to ask, because the lock is recursive and would let this thread in even
    // if the failed Read had kept it. A lock left held shows as a join that does not return.
    std::thread other([&] { read = Scalar(*connection, "SELECT 7").toInt() == 7; });
    other.join();
    EXPECT_TRUE(read);
}

TEST_F(DataBaseTest, LowerFoldsNonAsciiLetters)
{
    auto connection = Open();
    // SQLite's built-in lower() folds ASCII letters only, so Cyrillic and accented letters show
    // that the connection supplies its own function. NULL must stay NULL.
    EXPECT_EQ(Scalar(*connection, "SELECT lower(:s)", {{":s", QString::fromUtf8("ПАРИЖ Ärger ÉTÉ")}}).toString(),
              QString::fromUtf8("париж ärger été"));
    EXPECT_TRUE(Scalar(*connection, "SELECT LOWER(NULL)").isNull());
    RunSql(*connection, "CREATE TABLE n(name text, name_lower text)");
    // The function also has to work when SQLite calls it from inside a trigger, where the text
    // comes from a column rather than from a bound value.
    RunSql(*connection, "CREATE TRIGGER n_lower AFTER INSERT ON n BEGIN UPDATE n SET name_lower = LOWER(new.name) "
                        "WHERE rowid = new.rowid; END");
    RunSql(*connection, "INSERT INTO n(name) VALUES(:name)", {{":name", QString::fromUtf8("Москва")}});
    // The range works as a prefix search: "москва" sorts after "моск" and before "моск" followed
    // by one more, high character. Both bounds fold the search text, as the trigger folded the
    // stored name.
    EXPECT_EQ(Scalar(*connection,
                     "SELECT count(*) FROM n WHERE name_lower BETWEEN LOWER(:s) AND LOWER(:s) || CHAR(4294967296)",
                     {{":s", QString::fromUtf8("МОСК")}})
                  .toInt(),
              1);
}

// Every kind of byte sequence that is no UTF-8 (a byte that starts no character, a lone
// continuation, one character cut short, one continued too far, a form longer than needed, a
// surrogate, U+FFFF, past U+10FFFF) beside valid texts, numbers and blobs: text_as_read gives the
// text a listing reads.
TEST_F(DataBaseTest, TextAsReadIsTheTextThatAListingReads)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE t(v)");
    // These are SQL blob literals cast to TEXT, because a bound QString could not carry malformed
    // bytes into the file.
    char const* const values[] = {
        "x''",         "x'41'",       "x'c3a4'",           "x'f09f9880'", "x'efbfbd'", "x'41ff42'", "x'4180'",
        "x'41c3'",     "x'e282'",     "x'c3a480'",         "x'c0af'",     "x'e08280'", "x'eda080'", "x'efbfbf'",
        "x'f4908080'", "x'f8888080'", "x'c3a4ff41e282ac'", "x'fe'",       "x'e0a0'"};
    for (char const* value : values)
        RunSql(*connection, QString("INSERT INTO t(v) VALUES(CAST(%1 AS TEXT))").arg(value));
    RunSql(*connection, "INSERT INTO t(v) VALUES(5), (2.5), (1e300), (NULL), (x'ff'), (x'41c3a4'), (x'')");
    auto reader =
        connection->Read("SELECT v, text_as_read(v), typeof(text_as_read(v)), typeof(v) FROM t ORDER BY rowid", true);
    reader->Exec({});
    int rows = 0;
    while (reader->Next()) {
        ++rows;
        // Column 3 is the type of the stored value. A NULL stays NULL, while numbers and blobs
        // come out of text_as_read as text like the rest.
        if (reader->Text(3) == QLatin1String("null")) {
            EXPECT_TRUE(reader->Value(1).isNull()) << "row " << rows;
            continue;
        }
        EXPECT_EQ(reader->Value(2).toString(), QString("text")) << "row " << rows;
        EXPECT_EQ(reader->Value(1).toString().toUtf8(), reader->Text(0).toUtf8()) << "row " << rows;
    }
    // A text whose bytes are no UTF-8 becomes another text; a valid one stays its own bytes.
    EXPECT_EQ(Scalar(*connection, "SELECT text_as_read(CAST(x'41ff' AS TEXT)) = CAST(x'41efbfbd' AS TEXT)").toInt(), 1);
    EXPECT_EQ(Scalar(*connection, "SELECT text_as_read(CAST(x'41c3a4' AS TEXT)) = CAST(x'41c3a4' AS TEXT)").toInt(), 1);
}

TEST_F(DataBaseTest, DateTimesAreStoredInTheOneTextForm)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE d(t timestamp, s timestamp DEFAULT CURRENT_TIMESTAMP)");
    QDateTime const taken(QDate(2021, 3, 4), QTime(5, 6, 7));
    RunSql(*connection, "INSERT INTO d(t) VALUES(:t)", {{":t", taken}});
    // A null QDateTime has to be stored as NULL, not as an empty text, or the two counts by IS
    // NULL and IS NOT NULL would go wrong.
    RunSql(*connection, "INSERT INTO d(t) VALUES(:t)", {{":t", QVariant(QVariant::DateTime)}});
    EXPECT_EQ(Scalar(*connection, "SELECT t FROM d WHERE t IS NOT NULL").toString(), "2021-03-04 05:06:07");
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM d WHERE t IS NULL").toInt(), 1);
    // The bounds are bound in the same text form as the stored value, so comparing texts compares
    // times: 05:06:07 lies between 00:00:00 and 23:59:59 of the same day.
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM d WHERE t BETWEEN :from AND :to",
                     {{":from", QDateTime(QDate(2021, 3, 4), QTime(0, 0))},
                      {":to", QDateTime(QDate(2021, 3, 4), QTime(23, 59, 59))}})
                  .toInt(),
              1);
    QDateTime const now = QDateTime::currentDateTimeUtc();
    // CURRENT_TIMESTAMP is in UTC, so the text is read back as UTC. Read as local time, it would
    // miss the five-second margin by the machine's offset.
    QDateTime const stamped = DateText::FromText(Scalar(*connection, "SELECT s FROM d LIMIT 1").toString(), Qt::UTC);
    EXPECT_LE(std::abs(stamped.secsTo(now)), 5);
    EXPECT_EQ(DateText::FromText("2021-03-04T05:06:07.000"), taken);
    EXPECT_FALSE(DateText::FromText("04.03.2021").isValid());
}

// Works on tables in an in-memory database attached as tmp. Names are queued with their schema, as
// "tmp.t0", while Exists takes the bare name because it looks in the schema table of tmp alone.
class DropPassTest : public DataBaseTest {
protected:
    bool Exists(IDataBaseConnection const& connection, QString const& table)
    {
        return Scalar(connection, "SELECT count(*) FROM tmp.sqlite_master WHERE name = :n", {{":n", table}}).toInt() ==
               1;
    }

    SP<IDataBaseConnection> OpenWithScratch()
    {
        auto connection = Open("main.db", NoCreator, {{ioPath(":memory:"), "tmp"}});
        RunSql(*connection, "CREATE TABLE tmp.t0(id varchar(36))");
        RunSql(*connection, "CREATE TABLE tmp.t1(id varchar(36))");
        return connection;
    }
};

TEST_F(DropPassTest, DropsQueuedTablesTwiceQueuedIncluded)
{
    auto connection = OpenWithScratch();
    connection->EnqueueTableForDrop("tmp.t0");
    // The name is queued twice on purpose. A second DROP of a table already gone would fail the
    // pass, and a failed pass leaves t0 in place. The table t1 was not queued and must stay.
    connection->EnqueueTableForDrop("tmp.t0");
    static_cast<SQLiteConnection&>(*connection).DropPass();
    EXPECT_FALSE(Exists(*connection, "t0"));
    EXPECT_TRUE(Exists(*connection, "t1"));
}

TEST_F(DropPassTest, FailedPassKeepsEveryNameForTheNext)
{
    auto connection = OpenWithScratch();
    connection->EnqueueTableForDrop("tmp.t0");
    // The extra word makes the DROP statement invalid, while tmp.t0 on its own could be dropped.
    // Its survival shows that a pass drops all its tables or none.
    connection->EnqueueTableForDrop("tmp.t1 t1");
    auto& sqlite = static_cast<SQLiteConnection&>(*connection);
    sqlite.DropPass();
    EXPECT_TRUE(Exists(*connection, "t0"));
    // The second pass fails for the same reason. Had the first one let only the bad name go, this
    // pass would drop t0.
    sqlite.DropPass();
    EXPECT_TRUE(Exists(*connection, "t0"));
}

TEST_F(DropPassTest, PassJoinsTheTransactionOpenOnItsThread)
{
    auto connection = OpenWithScratch();
    connection->EnqueueTableForDrop("tmp.t0");
    auto open = connection->StartTransaction("open");
    // The pass runs inside the transaction already open on this thread, so the rollback brings t0
    // back. A drop committed on its own would have lasted.
    static_cast<SQLiteConnection&>(*connection).DropPass();
    open->Rollback();
    open.reset();
    EXPECT_TRUE(Exists(*connection, "t0"));
}

TEST_F(DropPassTest, TimerDropsOnTheCreatingThread)
{
    auto connection = OpenWithScratch();
    static_cast<SQLiteConnection&>(*connection).SetDropInterval(20);
    connection->EnqueueTableForDrop("tmp.t1");
    QElapsedTimer clock;
    clock.start();
    // The timer fires only while this thread handles events, so the loop pumps them. The limit of
    // 3000 milliseconds turns a timer that does not fire into a failed check rather than an
    // endless wait.
    while (Exists(*connection, "t1") && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(Exists(*connection, "t1"));
}

} // namespace Kelvor::Ambrel::Test
