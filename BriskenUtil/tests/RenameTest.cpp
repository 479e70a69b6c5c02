/*
 * Checks Util::Rename on real files in a temporary folder: it refuses an existing target unless
 * told to replace it, repeats failed attempts up to a limit, and gives up at once on errors that
 * cannot pass. A hook called for each attempt lets the tests count attempts and, by returning
 * false, make one fail. The fixture supplies the folder and the file locker and clears the hook
 * after each test. LogCollector captures the log text for the test of the retry message.
 */
#include "BriskenUtil/Util/Rename.h"
#include "BriskenUtil/Util/FileAccessLocker.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

using namespace Kelvor;

namespace {

// Receives log messages from construction to destruction. The mutex is needed because glog calls a
// sink on whichever thread logs.
class LogCollector : public google::LogSink {
public:
    LogCollector() { google::AddLogSink(this); }
    ~LogCollector() override { google::RemoveLogSink(this); }
    void send(google::LogSeverity, char const*, char const*, int, google::LogMessageTime const&, char const* message,
              size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The text is built from pointer and length, since glog does not promise a terminating
        // zero here.
        m_text += std::string(message, length) + "\n";
    }
    std::string Text()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
};

class RenameTest : public ::testing::Test {
protected:
    // The hooks capture local counters of a test by reference, so none may stay installed once the
    // test is over.
    void TearDown() override { Util::SetRenameAttemptHook({}); }
    ioPath Path(QString const& name) const { return ioPath(dir.FileUtf8(name)); }

    TestSupport::TempDir dir;
    SP<Brisken::IFileAccessLocker> locker = Brisken::FileAccessLocker::Create();
};

} // namespace

TEST_F(RenameTest, OntoItselfDoesNothing)
{
    std::atomic<int> attempts{0};
    // The comma expression counts the attempt and then returns true, which lets it go on to the
    // real rename.
    Util::SetRenameAttemptHook([&](ioPath const&, ioPath const&) { return ++attempts, true; });

    // The file does not exist, so a real attempt would fail; equal paths must return before that.
    EXPECT_NO_THROW(Util::Rename(*locker, Path("missing.jpg"), Path("missing.jpg")));
    EXPECT_EQ(attempts, 0);
}

TEST_F(RenameTest, NeverReplacesAnExistingTargetUnlessAsked)
{
    TestSupport::WriteAll(dir.File("a.jpg"), "source");
    TestSupport::WriteAll(dir.File("b.jpg"), "target");

    // The default mode reports an occupied target by throwing, and both files must keep their
    // contents.
    EXPECT_THROW(Util::Rename(*locker, Path("a.jpg"), Path("b.jpg")), Util::ExceptionRename);
    EXPECT_EQ(TestSupport::ReadAll(dir.File("a.jpg")), "source");
    EXPECT_EQ(TestSupport::ReadAll(dir.File("b.jpg")), "target");

    Util::Rename(*locker, Path("a.jpg"), Path("b.jpg"), Util::RenameMode::Replace);
    EXPECT_FALSE(QFile::exists(dir.File("a.jpg")));
    EXPECT_EQ(TestSupport::ReadAll(dir.File("b.jpg")), "source");
}

TEST_F(RenameTest, SucceedsAtTheThirdAttemptAndLogsTheRetries)
{
    TestSupport::WriteAll(dir.File("a.jpg"), "source");
    std::atomic<int> attempts{0};
    // Returns false for attempts 1 and 2 and true from the third on; the success message then
    // shows the number 2.
    Util::SetRenameAttemptHook([&](ioPath const&, ioPath const&) { return ++attempts >= 3; });
    int const minLevel = FLAGS_minloglevel;
    // Verbose messages are logged at INFO level, so they need both a minimum level of 0 and a
    // raised FLAGS_v. Both are set before the rename and put back right after it.
    FLAGS_minloglevel = 0;
    FLAGS_v = 20;
    LogCollector log;

    Util::Rename(*locker, Path("a.jpg"), Path("b.jpg"));
    FLAGS_v = 0;
    FLAGS_minloglevel = minLevel;

    EXPECT_EQ(TestSupport::ReadAll(dir.File("b.jpg")), "source");
    EXPECT_NE(log.Text().find("File renamed (2) " + Path("a.jpg").utf8string() + " to " + Path("b.jpg").utf8string()),
              std::string::npos)
        << log.Text();
}

TEST_F(RenameTest, GivesUpAfterTwentyAttemptsAndReleasesTheLock)
{
    TestSupport::WriteAll(dir.File("a.jpg"), "source");
    std::atomic<int> attempts{0};
    Util::SetRenameAttemptHook([&](ioPath const&, ioPath const&) { return ++attempts, false; });

    try {
        Util::Rename(*locker, Path("a.jpg"), Path("b.jpg"));
        // Reached only when nothing was thrown; FAIL records the failure and returns from the
        // test, so the handler below cannot swallow it.
        FAIL();
    } catch (Util::ExceptionRename const& e) {
        // The comparison is exact: when the hook refused the attempts, no system reason follows
        // the two paths.
        EXPECT_EQ(GetDescription(e),
                  "Cannot rename " + Path("a.jpg").utf8string() + " to " + Path("b.jpg").utf8string());
        EXPECT_EQ(GetFilename(e), Path("a.jpg").utf8string());
    }
    EXPECT_EQ(attempts, 20);
    EXPECT_TRUE(QFile::exists(dir.File("a.jpg")));
    // Another thread takes the lock, because the thread that ran Rename might get it again even if
    // it were still held, should the locker allow re-entry.
    std::thread other([&] {
        locker->Lock(Path("a.jpg"));
        locker->Unlock(Path("a.jpg"));
    });
    other.join();
}

TEST_F(RenameTest, TwoThreadsRenamingOntoOneNameLeaveBothFiles)
{
    TestSupport::WriteAll(dir.File("a.jpg"), "a");
    TestSupport::WriteAll(dir.File("b.jpg"), "b");
    std::atomic<int> failures{0};
    auto move = [&](QString const& from) {
        try {
            Util::Rename(*locker, Path(from), Path("c.jpg"));
        } catch (Util::ExceptionRename const&) {
            // Either thread may lose, so the counter is atomic and the test does not ask which one
            // failed. An exception of another type would leave the thread function and end the
            // process.
            ++failures;
        }
    };
    std::thread first(move, "a.jpg");
    std::thread second(move, "b.jpg");
    first.join();
    second.join();

    EXPECT_EQ(failures, 1);
    // The winner's file is now c.jpg and the loser's keeps its name, which makes two; a silent
    // overwrite would leave one.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files).size(), 2);
}

namespace {

// One error case: target builds the destination, and an empty path means that this machine cannot
// produce the error, so the test is skipped.
struct PermanentFailure {
    char const* name;
    std::function<ioPath(TestSupport::TempDir&, QString&)> target; // fills the folder to remove afterwards
    char const* reason;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RenamePermanentFailureTest : public RenameTest, public ::testing::WithParamInterface<PermanentFailure> {};

} // namespace

// Errors that no retry can mend fail at the first attempt, and the message says why.
TEST_P(RenamePermanentFailureTest, FailsAtOnceWithTheReason)
{
    TestSupport::WriteAll(dir.File("a.jpg"), "source");
    QString cleanup;
    ioPath const target = GetParam().target(dir, cleanup);
    if (target.empty())
        GTEST_SKIP() << "no second file system here";
    std::atomic<int> attempts{0};
    Util::SetRenameAttemptHook([&](ioPath const&, ioPath const&) { return ++attempts, true; });

    // Stays empty if Rename does not throw, which makes the search for the reason fail below.
    std::string description;
    try {
        Util::Rename(*locker, Path("a.jpg"), target);
    } catch (Util::ExceptionRename const& e) {
        description = GetDescription(e);
    }
    // An empty path means the current directory to QDir, so without this check the cases that need
    // no cleanup would delete the working directory.
    if (!cleanup.isEmpty())
        QDir(cleanup).removeRecursively();

    EXPECT_EQ(attempts, 1);
    EXPECT_NE(description.find(GetParam().reason), std::string::npos) << description;
    EXPECT_EQ(TestSupport::ReadAll(dir.File("a.jpg")), "source");
}

INSTANTIATE_TEST_SUITE_P(Errors, RenamePermanentFailureTest,
                         ::testing::Values(PermanentFailure{"NameTooLong",
                                                            [](TestSupport::TempDir& d, QString&) {
                                                                // 300 characters exceed the limit of 255 bytes for
                                                                // one name that common Linux file systems have.
                                                                return ioPath(d.FileUtf8(QString(300, 'n')));
                                                            },
                                                            "File name too long"},
                                           PermanentFailure{"MissingFolder",
                                                            [](TestSupport::TempDir& d, QString&) {
                                                                return ioPath(d.FileUtf8("no/such/b.jpg"));
                                                            },
                                                            "No such file or directory"},
                                           PermanentFailure{"OtherFileSystem",
                                                            [](TestSupport::TempDir& d, QString& cleanup) {
                                                                struct stat here {
                                                                }, there{};
                                                                // Equal device numbers mean one file system, where
                                                                // the rename would simply succeed; a missing
                                                                // /dev/shm also leads to the skip.
                                                                if (::stat(d.Path().toUtf8().constData(), &here) != 0 ||
                                                                    ::stat("/dev/shm", &there) != 0 ||
                                                                    here.st_dev == there.st_dev)
                                                                    return ioPath();
                                                                // The process id keeps test runs at the same time
                                                                // apart. The folder lies outside the TempDir, so the
                                                                // test has to remove it through cleanup.
                                                                cleanup = "/dev/shm/RenameTest-" +
                                                                          QString::number(::getpid());
                                                                QDir().mkpath(cleanup);
                                                                return ioPath((cleanup + "/b.jpg").toStdString());
                                                            },
                                                            "Invalid cross-device link"}),
                         [](auto const& info) { return std::string(info.param.name); });
