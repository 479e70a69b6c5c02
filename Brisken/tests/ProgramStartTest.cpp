/*
 * Runs the built program as a child process on temporary folders and judges it from outside, by
 * its exit code, its log and the files it leaves. A typical test prepares the folders, starts a
 * ProgramRun, waits for it with Finish and then searches the collected output. Finish has to come
 * before the searches, since it gathers what was printed up to the end. Runs within one test share
 * their folders, so a second start finds the settings, catalogue and instance data of the first.
 * The cases cover normal starts, a second instance, and starts on missing, full, read-only or
 * damaged storage.
 */
#include "ProgramRun.h"

#include "TestSupport/SmallDisk.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>
#include <string>

using namespace Kelvor;
using Kelvor::Brisken::Testing::ProgramRun;

namespace {

QString const QUIT_AFTER_START = QStringLiteral("--test-quit-after-start");
// The start of the log line that gives the window's place; LineAfter returns what follows it, in
// the form Describe builds.
QString const SHOWN_AT = QStringLiteral("Main window shown at ");

class ProgramStartTest : public ::testing::Test {
protected:
    // Returns the new object directly, with no named local: a ProgramRun holds a QProcess, which
    // can be neither copied nor moved.
    ProgramRun Run() { return ProgramRun(data.Path(), config.Path(), runtime.Path()); }
    QString SettingsFile() const { return config.File(QStringLiteral("Brisken.ini")); }
    QString Catalogue() const { return data.File(QStringLiteral("Brisken.db")); }

    // A start on a damaged catalogue: the user is told which file, with only Quit to answer, the program
    // ends with 1 and the file holds what it held before.
    void ExpectToldDamagedAndEndedWithOne(ProgramRun& run, QByteArray const& before) const
    {
        // Comes first because it also collects the remaining output that the next check searches.
        EXPECT_EQ(run.Finish(), 1) << run.Output();
        // The message ends in a line break followed by the path, so the check needs both the right
        // words and the right file.
        EXPECT_TRUE(run.Printed(QStringLiteral("Alert box answered with Quit: Brisken cannot open its catalogue:\n") +
                                Catalogue()))
            << run.Output();
        QFile file(Catalogue());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compares the whole content, so even a repair attempt that changed a single byte would
        // fail.
        EXPECT_EQ(file.readAll(), before);
    }

    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
};

// Builds the same text as the program's log line, so both can be compared as strings. QRect(40,
// 60, 1300, 740) without maximizing gives "40,60 1300x740 maximized=0".
QString Describe(QRect const& frame, bool maximized)
{
    return QStringLiteral("%1,%2 %3x%4 maximized=%5")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(maximized ? 1 : 0);
}

TEST_F(ProgramStartTest, FirstStartShowsTheWindowSavesItsPlaceAndQuitsWithZero)
{
    ProgramRun first = Run();
    first.Start({QUIT_AFTER_START});
    ASSERT_EQ(first.Finish(), 0) << first.Output();

    EXPECT_TRUE(first.Printed(QStringLiteral("Application is single"))) << first.Output();
    EXPECT_TRUE(first.Printed(QStringLiteral("Main window is shown")));
    // Opened only after the program has ended, when its settings are on disk.
    QSettings stored(SettingsFile(), QSettings::IniFormat);
    // The stored geometry is a byte block in Qt's own format. Restoring it into a widget that is
    // never shown lets Qt decode the size.
    QWidget probe;
    ASSERT_TRUE(probe.restoreGeometry(stored.value(QStringLiteral("MainWindow/Geometry")).toByteArray()));
    // The spaces on both sides make the numbers match whole: " 1300x740 " is not found in
    // "11300x740" or "1300x7401".
    QString const size = QStringLiteral(" %1x%2 ").arg(probe.width()).arg(probe.height());
    EXPECT_TRUE(first.LineAfter(SHOWN_AT).contains(size)) << first.LineAfter(SHOWN_AT).toStdString();
    EXPECT_FALSE(stored.value(QStringLiteral("MainWindow/Maximized")).toBool());
}

// A person reading the log on the terminal (nothing but GLOG_logtostderr) sees each model file that is
// missing or refused named once, the horizon alignment's among them.
TEST_F(ProgramStartTest, TheLogOnTheTerminalNamesEachMissingOrRefusedModelOnce)
{
    QDir(data.Path()).mkpath(QStringLiteral("resources/libraries"));
    // This one model exists with the wrong content and must be reported as refused. The other
    // models named below do not exist and must be reported as missing.
    QFile altered(data.File(QStringLiteral("resources/libraries/DeepAligner.dat")));
    ASSERT_TRUE(altered.open(QIODevice::WriteOnly));
    altered.write("not the model the manifest lists");
    altered.close();
    ProgramRun run = Run();
    // ProgramRun sets both variables to log everything. They are taken out before the start to
    // leave the plain terminal log that this test is about.
    for (char const* name : {"GLOG_v", "GLOG_minloglevel"})
        run.Unset(QString::fromLatin1(name));
    run.Start();
    // The program was started without the quit option, so it runs on until this line has appeared
    // and the test ends it.
    ASSERT_TRUE(run.WaitForLine(QStringLiteral("DeepHorizonDetector.dat for the horizon alignment is missing")))
        << run.Output();
    run.Terminate();
    // The result is not checked here; the call reads the rest of the log, so that the counts below
    // cover the whole run.
    run.Finish();
    QString const output = QString::fromStdString(run.Output());
    EXPECT_EQ(output.count(QStringLiteral("DeepAligner.dat for the horizon alignment is refused")), 1) << run.Output();
    for (char const* name :
         {"DeepHorizonDetector.dat", "AutoTaggerModel.dat", "FaceRecognitionModel.dat", "ImageQualityAssessment.dat"})
        EXPECT_EQ(output.count(QRegularExpression(QStringLiteral("^W\\d.*Model file \\S*%1 .* is missing")
                                                      .arg(QRegularExpression::escape(QString::fromLatin1(name))),
                                                  QRegularExpression::MultilineOption)),
                  1)
            << name << "\n"
            << run.Output();
}

struct StoredPlace {
    QRect frame;
    bool maximized;
};

// Names the case by its size in GoogleTest's output.
void PrintTo(StoredPlace const& place, std::ostream* out)
{
    *out << place.frame.width() << "x" << place.frame.height() << (place.maximized ? " maximized" : "");
}

class SecondStartTest : public ProgramStartTest, public ::testing::WithParamInterface<StoredPlace> {};

TEST_P(SecondStartTest, ASecondStartReopensTheWindowWhereTheFirstLeftIt)
{
    ProgramRun first = Run();
    first.Start({QUIT_AFTER_START});
    ASSERT_EQ(first.Finish(), 0) << first.Output();
    {
        // Moves the stored window as a user would have before quitting.
        QWidget moved;
        moved.setGeometry(GetParam().frame);
        // Leaves scope before the second start; the destructor of QSettings writes pending
        // changes, so the program finds them in the file.
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("MainWindow/Geometry"), moved.saveGeometry());
        stored.setValue(QStringLiteral("MainWindow/Maximized"), GetParam().maximized);
    }

    ProgramRun second = Run();
    second.Start({QUIT_AFTER_START});
    ASSERT_EQ(second.Finish(), 0) << second.Output();

    QString const shown = second.LineAfter(SHOWN_AT);
    // A maximized window takes its size from the screen and not from the stored frame, so only the
    // end of the line is compared.
    if (GetParam().maximized)
        EXPECT_TRUE(shown.endsWith(QStringLiteral("maximized=1"))) << shown.toStdString();
    else
        EXPECT_EQ(shown, Describe(GetParam().frame, false));
    // The second run stores its window again when it quits, so this shows that the state survives
    // a whole cycle of reading and writing.
    QSettings stored(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("MainWindow/Maximized")).toBool(), GetParam().maximized);
}

INSTANTIATE_TEST_SUITE_P(Places, SecondStartTest,
                         ::testing::Values(StoredPlace{QRect(40, 60, 1300, 740), false},
                                           StoredPlace{QRect(10, 20, 1250, 700), true}));

TEST_F(ProgramStartTest, ASecondInstanceAsksTheFirstToComeToTheFrontAndEndsWithOne)
{
    ProgramRun first = Run();
    // Started without the quit option: this instance has to stay alive while the second one tries.
    first.Start();
    // Waits until the first has finished starting; otherwise the two could race and the second
    // might become the running instance.
    ASSERT_TRUE(first.WaitForLine(QStringLiteral("Application init time: "))) << first.Output();

    ProgramRun second = Run();
    second.Start();
    // The second waits for the first to go away before it gives up, and that wait has to fit into
    // the 30 s Finish allows.
    EXPECT_EQ(second.Finish(), 1) << second.Output();
    EXPECT_TRUE(second.Printed(QStringLiteral("Another application instance is already running. Waiting started.")));
    EXPECT_TRUE(
        second.Printed(QStringLiteral("Another application instance is already running. Waiting timeout expired.")));
    EXPECT_TRUE(second.Printed(QStringLiteral("An std::exception-based exception has been caught: Another "
                                              "application instance is already running.")));
    // The second must give up before it builds any of the application.
    EXPECT_FALSE(second.Printed(QStringLiteral("Mediator created")));

    EXPECT_TRUE(first.WaitForLine(QStringLiteral("Main window brought to the front"))) << first.Output();
    EXPECT_TRUE(first.IsRunning());
    first.Terminate();
    // Finish returns -1 for a process killed by the signal, so a 0 shows that the program handled
    // the request and closed in order.
    EXPECT_EQ(first.Finish(), 0) << first.Output();
}

TEST_F(ProgramStartTest, AStartAfterTheFirstEndedHoldsTheInstanceAgain)
{
    ProgramRun first = Run();
    first.Start({QUIT_AFTER_START});
    ASSERT_EQ(first.Finish(), 0);
    ProgramRun second = Run();
    second.Start({QUIT_AFTER_START, QStringLiteral("--restart")});
    EXPECT_EQ(second.Finish(), 0) << second.Output();
    EXPECT_TRUE(second.Printed(QStringLiteral("Restart mode")));
    // If the first run had left its claim behind, this start would have had to wait for it.
    EXPECT_FALSE(second.Printed(QStringLiteral("Waiting started")));
}

TEST_F(ProgramStartTest, AStartWithoutItsCustomisationFileLogsWhyAndEndsWithOneBeforeAnyWindow)
{
    TestSupport::TempDir bare;
    QString const program = bare.File(QStringLiteral("Brisken"));
    // Only the executable is copied into the empty folder, so the customization file that belongs
    // beside it is not there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRISKEN_PROGRAM_PATH), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ProgramRun run(data.Path(), config.Path(), runtime.Path(), program);
    run.Start({QUIT_AFTER_START});

    EXPECT_EQ(run.Finish(), 1) << run.Output();
    EXPECT_TRUE(run.Printed(QStringLiteral("A Kelvor::Exception-based exception has been caught: Cannot find the "
                                           "customization file BriskenCustomSettings.ini")))
        << run.Output();
    // The short text covers each message that begins this way, the one about creating the window
    // as well as the one about showing it.
    EXPECT_FALSE(run.Printed(QStringLiteral("Main window")));
}

TEST_F(ProgramStartTest, ACatalogueFolderThatCannotBeUsedEndsWithOneAndNoWindowShows)
{
    // An ordinary file takes the place of the data folder, so no folder can be made at that path
    // or below it.
    QString const notAFolder = data.File(QStringLiteral("catalogue-is-a-file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ProgramRun run(notAFolder, config.Path(), runtime.Path());
    run.Start({QUIT_AFTER_START});

    EXPECT_EQ(run.Finish(), 1) << run.Output();
    EXPECT_TRUE(run.Printed(QStringLiteral("exception has been caught: "))) << run.Output();
    // Stops after "cannot" because this test does not depend on which step fails first; the path
    // is checked separately.
    EXPECT_TRUE(run.Printed(QStringLiteral("Alert box answered with Quit: Brisken cannot"))) << run.Output();
    EXPECT_TRUE(run.Printed(notAFolder)) << run.Output();
    EXPECT_FALSE(run.Printed(QStringLiteral("Main window is shown")));
    EXPECT_FALSE(run.Printed(QStringLiteral("Main window created")));
}

// A full runtime folder is no second copy: the program starts in a folder of the user's own under the
// cache folder and ends with 0. Had no folder at all been usable, the box names each folder tried and
// why, and the program ends with 1 before any window.
TEST_F(ProgramStartTest, AFullRuntimeFolderMovesTheStartToAnotherFolderAndTheWindowShows)
{
    TestSupport::SmallDisk disk("64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a small disk here: " << disk.Error();
    // Filled before the start, so that the program cannot create even a small file in its runtime
    // folder.
    disk.Fill();
    TestSupport::TempDir cache;
    ProgramRun run(data.Path(), config.Path(), disk.Path());
    // Points the fallback at a folder of the test's own. That makes the path in the log
    // predictable and keeps the user's real cache out of it.
    run.Set(QStringLiteral("XDG_CACHE_HOME"), cache.Path());
    run.Start({QUIT_AFTER_START});

    EXPECT_EQ(run.Finish(), 0) << run.Output();
    EXPECT_TRUE(run.Printed(QStringLiteral("Main window is shown"))) << run.Output();
    EXPECT_TRUE(
        run.Printed(QStringLiteral("meet in ") + QDir(cache.Path()).filePath(QStringLiteral("brisken-runtime"))))
        << run.Output();
}

TEST_F(ProgramStartTest, NoUsableRuntimeFolderIsToldWithEachFolderAndItsCauseAndEndsWithOne)
{
    TestSupport::SmallDisk disk("64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a small disk here: " << disk.Error();
    QDir const root(disk.Path());
    // Made while the disk still has room; after Fill there might be none left for a folder.
    for (char const* name : {"run", "cache", "tmp"})
        ASSERT_TRUE(root.mkpath(name));
    disk.Fill();
    ProgramRun run(data.Path(), config.Path(), root.filePath("run"));
    // The other places are moved onto the same full disk, since a usable cache or temporary folder
    // would let the program start.
    run.Set(QStringLiteral("XDG_CACHE_HOME"), root.filePath("cache"));
    run.Set(QStringLiteral("TMPDIR"), root.filePath("tmp"));
    run.Start({QUIT_AFTER_START});

    EXPECT_EQ(run.Finish(), 1) << run.Output();
    // Expects the folders in the order in which they were tried, each with the system's own
    // reason. The text compared stops after the second folder.
    EXPECT_TRUE(run.Printed(QStringLiteral("Alert box answered with Quit: Brisken cannot start: it found no folder of "
                                           "yours where its running copies can find each other. It tried:\n") +
                            root.filePath("run") + QStringLiteral(": No space left on device\n") +
                            root.filePath("cache/brisken-runtime") + QStringLiteral(": No space left on device")))
        << run.Output();
    // A folder that cannot be used must not be mistaken for another running copy.
    EXPECT_FALSE(run.Printed(QStringLiteral("already running"))) << run.Output();
    EXPECT_FALSE(run.Printed(QStringLiteral("Main window created")));
}

// A settings folder that takes no file (a file in its place, a read-only or a full disk) would lose the
// settings at exit without a word: the start tells it once, names the cause, and the window still shows.
struct UnkeptSettings {
    char const* name;
    // The settings folder to start with; empty where this user cannot make the case.
    std::function<QString(TestSupport::TempDir const&, TestSupport::SmallDisk&)> folder;
    char const* cause;
};

void PrintTo(UnkeptSettings const& c, std::ostream* out)
{
    *out << c.name;
}

// Has no settings folder of its own, as each case supplies one. scratch is there for a case that
// needs an ordinary place to build it.
class UnkeptSettingsTest : public ::testing::TestWithParam<UnkeptSettings> {
protected:
    TestSupport::TempDir data;
    TestSupport::TempDir runtime;
    TestSupport::TempDir scratch;
};

TEST_P(UnkeptSettingsTest, TheStartTellsOnceThatTheSettingsWillNotBeKept)
{
    TestSupport::SmallDisk disk("64k");
    // The disk is passed even to the case that does not use it; each case decides whether a failed
    // mount matters and returns an empty path if it does.
    QString const folder = GetParam().folder(scratch, disk);
    if (folder.isEmpty())
        GTEST_SKIP() << "cannot make this case here: " << disk.Error();
    ProgramRun run(data.Path(), folder, runtime.Path());
    run.Start({QUIT_AFTER_START});

    // Settings that cannot be kept are no reason to refuse the start, so the program must still
    // end with 0.
    EXPECT_EQ(run.Finish(), 0) << run.Output();
    EXPECT_TRUE(run.Printed(QStringLiteral("Main window is shown"))) << run.Output();
    QString const told = QStringLiteral("Alert box answered with OK: Brisken cannot keep its settings: ");
    EXPECT_TRUE(run.Printed(told)) << run.Output();
    // The check above proves the notice appeared; the count rules out a second one, for instance
    // when the settings are saved at exit.
    EXPECT_EQ(QString::fromStdString(run.Output()).count(told), 1) << run.Output();
    EXPECT_TRUE(run.LineAfter(told).contains(GetParam().cause)) << run.LineAfter(told).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnkeptSettingsTest,
    ::testing::Values(UnkeptSettings{"AFileInItsPlace",
                                     [](TestSupport::TempDir const& scratch, TestSupport::SmallDisk&) {
                                         QString const file = scratch.File(QStringLiteral("settings"));
                                         QFile made(file);
                                         // Opening for writing creates the empty file, and the
                                         // QFile closes it when the function returns.
                                         made.open(QIODevice::WriteOnly);
                                         return file;
                                     },
                                     "cannot be made"},
                      UnkeptSettings{"AReadOnlyDisk",
                                     [](TestSupport::TempDir const&, TestSupport::SmallDisk& disk) {
                                         // MakeReadOnly is tried only on a mounted disk. If either
                                         // step fails, the empty path makes the test skip.
                                         return disk.Mounted() && disk.MakeReadOnly() ? disk.Path() : QString();
                                     },
                                     "Read-only file system"},
                      UnkeptSettings{"AFullDisk",
                                     [](TestSupport::TempDir const&, TestSupport::SmallDisk& disk) {
                                         if (!disk.Mounted())
                                             return QString();
                                         disk.Fill();
                                         return disk.Path();
                                     },
                                     "No space left on device"}),
    [](::testing::TestParamInfo<UnkeptSettings> const& info) { return std::string(info.param.name); });

// The first start copies the place database (about 20 MB) into the data folder; on a disk too small
// for it the user is told which file and that the disk is full, the program ends with 1 before any
// window, and no part of the copy is left behind.
TEST_F(ProgramStartTest, AFullDiskAtTheFirstCopyOfThePlaceDatabaseIsToldAndTheProgramEndsWithOne)
{
    TestSupport::SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a small disk here: " << disk.Error();
    // Only the data folder lies on the small disk, so a failure comes from the copy and not from
    // the settings or the runtime folder.
    ProgramRun run(disk.Path(), config.Path(), runtime.Path());
    run.Start({QUIT_AFTER_START});

    EXPECT_EQ(run.Finish(), 1) << run.Output();
    QString const geo = QDir(disk.Path()).filePath(QStringLiteral("GeoDatabase.db"));
    EXPECT_TRUE(
        run.Printed(QStringLiteral("Alert box answered with Quit: Brisken cannot open its place database:\n") + geo))
        << run.Output();
    EXPECT_TRUE(run.Printed(QStringLiteral("The disk that holds it is full."))) << run.Output();
    EXPECT_FALSE(run.Printed(QStringLiteral("Main window created")));
    // A partial copy under the final name could be taken for the finished database by the next
    // start.
    EXPECT_FALSE(QFile::exists(geo));
}

// A catalogue of random bytes: the program tells the user which file is damaged, offers only to
// quit, logs the failure, ends with 1 before any window and leaves the file as it was.
TEST_F(ProgramStartTest, ADamagedCatalogueIsToldAboutAndTheProgramEndsWithOne)
{
    QByteArray garbage(64 * 1024, '\0');
    // A formula in place of real random numbers gives the same bytes in each run: 13 at index 0,
    // 7932 % 251 = 151 at index 1. An SQLite file begins with the text "SQLite format 3", so this
    // cannot pass for one.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    QFile file(Catalogue());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();
    ProgramRun run = Run();
    run.Start({QUIT_AFTER_START});

    ExpectToldDamagedAndEndedWithOne(run, garbage);
    EXPECT_TRUE(run.Printed(QStringLiteral("The file is damaged"))) << run.Output();
    EXPECT_TRUE(run.Printed(QStringLiteral("exception has been caught: "))) << run.Output();
    EXPECT_FALSE(run.Printed(QStringLiteral("Main window created")));
}

// Damage inside a table, past the pages the start reads, is found by the check that runs beside the
// first screen: the user is told as at the start, the program ends with 1 and the file stays as it was.
TEST_F(ProgramStartTest, DamageFoundAfterTheFirstScreenIsToldAndTheProgramEndsWithOne)
{
    // An ordinary first run creates a sound catalogue with the program's own tables, which is then
    // damaged in one place.
    ProgramRun first = Run();
    first.Start({QUIT_AFTER_START});
    ASSERT_EQ(first.Finish(), 0) << first.Output();
    QString const catalogue = Catalogue();
    qint64 pageSize = 0, pages = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(catalogue.toUtf8().constData(), &db), SQLITE_OK);
        // Adds 400 rows of 1000 random bytes each, about 400 kB, so that the file gains many pages
        // holding nothing but filler.
        char const* fill = "CREATE TABLE filler(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO filler SELECT randomblob(1000) FROM n;";
        EXPECT_EQ(sqlite3_exec(db, fill, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT page_size, page_count FROM pragma_page_size, pragma_page_count", -1, &statement,
                           nullptr);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        pageSize = sqlite3_column_int64(statement, 0);
        pages = sqlite3_column_int64(statement, 1);
        // The statement has to be finalized first, because sqlite3_close refuses to close a
        // connection that still has one.
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Page n begins at (n - 1) * pageSize. With 200 pages of 4096 bytes the offset is 197 * 4096 =
    // 806912, the start of page 198.
    ASSERT_TRUE(file.seek((pages - 3) * pageSize)); // a leaf of the filler, written last
    // Overwrites exactly one page, so the file keeps its length and its header, and the start
    // itself can still open it.
    file.write(QByteArray(static_cast<int>(pageSize), '\0'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read after the damage was done: the program must leave the file as it found it, damaged page
    // included.
    QByteArray const before = file.readAll();
    file.close();

    ProgramRun run = Run();
    run.Start({QUIT_AFTER_START});

    ExpectToldDamagedAndEndedWithOne(run, before);
    // The wording differs from that for a file of random bytes, so this shows that the later check
    // spoke and not the opening of the file.
    EXPECT_TRUE(run.Printed(QStringLiteral("The catalogue is damaged"))) << run.Output();
}

} // namespace
