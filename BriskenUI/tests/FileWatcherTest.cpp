/*
 * Checks that users of a path hear about changes to its file, whether the path has a kernel watch
 * or is polled. A test registers users, changes files on disk and runs the event loop until the
 * calls arrive. The fixture's parameter is the number of kernel watches allowed, so the same test
 * runs both ways. The watched and polled counts show where each path ended up.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FileWatcher.h"
#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcherUser.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Kelvor::Brisken::Test {
namespace {

using namespace std::chrono_literals;

// Many times the 50 ms interval given to the watchers, so that a polled path gets several rounds
// before a test fails.
constexpr int WAIT_MS = 1500;

class CountingUser : public IFileWatcherUser {
public:
    // Counts before running onCall, so a call in which the user unregisters itself is still
    // counted.
    void OnFileChanged() override
    {
        ++calls;
        if (onCall)
            onCall();
    }
    int calls = 0;
    std::function<void()> onCall;
};

class FileWatcherTest : public ::testing::TestWithParam<std::size_t> {
protected:
    FileWatcherTest() : watcher(FileWatcher::Create({GetParam(), 50ms})) {}

    ioPath Make(QString const& name, QByteArray const& bytes)
    {
        TestSupport::WriteAll(dir.File(name), bytes);
        return FromQString(dir.File(name));
    }

    TestSupport::TempDir dir;
    // Declared after dir and so destroyed before it: the watcher is gone when the folder is
    // removed.
    std::unique_ptr<FileWatcher> watcher;
};

// Rewrite, delete and reappearance reach two users of a path, whether the path holds a kernel watch
// (limit 100) or is polled because the limit is used up by another file (limit 1).
TEST_P(FileWatcherTest, TwoUsersSeeRewriteDeleteAndReappearanceOneUnregisteringInsideItsCall)
{
    CountingUser keeper, leaver, other;
    auto const blocker = Make("blocker.jpg", "b");
    // Must come first: with a limit of 1 it takes the only kernel watch and leaves photo.jpg to
    // polling.
    watcher->Register(blocker, &other);
    auto const path = Make("photo.jpg", "first");
    watcher->Register(path, &keeper);
    watcher->Register(path, &leaver);
    // Registering the same user twice must count once, as a single Unregister below has to end its
    // calls.
    watcher->Register(path, &leaver);
    // Changes the list of users while the watcher is calling them; keeper must still be reached.
    leaver.onCall = [&] { watcher->Unregister(path, &leaver); };
    // The sum counts paths, not users: four registrations on two paths give 2.
    EXPECT_EQ(watcher->WatchedCount() + watcher->PolledCount(), 2u);

    // The length changes from 5 to 14 bytes, so the rewrite can be told by size even if the time
    // stamp stays the same.
    TestSupport::WriteAll(path.toQString(), "second, longer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.calls >= 1; }, WAIT_MS));
    EXPECT_EQ(leaver.calls, 1);

    // One change may bring more than one call, so each step compares with the count taken just
    // before it.
    auto const afterRewrite = keeper.calls;
    ASSERT_TRUE(QFile::remove(path.toQString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.calls > afterRewrite; }, WAIT_MS));

    auto const afterDelete = keeper.calls;
    TestSupport::WriteAll(path.toQString(), "third");
    ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.calls > afterDelete; }, WAIT_MS));
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_EQ(other.calls, 0);
    EXPECT_EQ(watcher->WatchedCount() + watcher->PolledCount(), 2u);

    // A path is dropped with its last user, so the sum falls to 0 once both are gone.
    watcher->Unregister(path, &keeper);
    watcher->Unregister(blocker, &other);
    EXPECT_EQ(watcher->WatchedCount() + watcher->PolledCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(WatchedAndPolled, FileWatcherTest, ::testing::Values(100u, 1u));

TEST(FileWatcherLimitTest, PathsBeyondTheLimitArePolledAndThoseWithinWatched)
{
    TestSupport::TempDir dir;
    auto watcher = FileWatcher::Create({2, 50ms});
    CountingUser user;
    for (auto const* name : {"a", "b", "c", "d"}) {
        TestSupport::WriteAll(dir.File(name), "x");
        watcher->Register(FromQString(dir.File(name)), &user);
    }
    EXPECT_EQ(watcher->WatchedCount(), 2u);
    EXPECT_EQ(watcher->PolledCount(), 2u);
}

TEST(FileWatcherLimitTest, ARegisteredMissingFileIsReportedWhenItAppears)
{
    TestSupport::TempDir dir;
    auto watcher = FileWatcher::Create({100, 50ms});
    CountingUser user;
    auto const path = FromQString(dir.File("later.jpg"));
    watcher->Register(path, &user);
    // A missing file cannot hold a kernel watch, so it is polled until it appears and then moves
    // over to a watch.
    EXPECT_EQ(watcher->WatchedCount(), 0u);
    TestSupport::WriteAll(path.toQString(), "now");
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.calls == 1; }, WAIT_MS));
    EXPECT_EQ(watcher->WatchedCount(), 1u);
    watcher->Unregister(path, &user);
}

TEST(FileWatcherLimitTest, TheDefaultLimitIsAShareOfTheKernelLimit)
{
    QFile file("/proc/sys/fs/inotify/max_user_watches");
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no inotify limit here";
    // The trailing line break is trimmed because the conversion would be given it too; a kernel
    // limit of 8192, for example, gives 2048.
    EXPECT_EQ(FileWatcher::DefaultWatchLimit(), file.readAll().trimmed().toULongLong() / 4);
}

} // namespace
} // namespace Kelvor::Brisken::Test
