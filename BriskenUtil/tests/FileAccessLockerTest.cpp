#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenInt/FileAccessLockerGuard.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

using namespace Kelvor;
using namespace std::chrono;

namespace {

// True when a second thread's Lock of `second` had to wait for the first thread's Unlock of `first`.
bool SecondLockWaits(Brisken::IFileAccessLocker& locker, ioPath const& first, ioPath const& second)
{
    std::atomic<bool> released{false};
    std::atomic<bool> waited{false};
    locker.Lock(first);
    std::thread other([&] {
        locker.Lock(second);
        waited = released.load();
        locker.Unlock(second);
    });
    std::this_thread::sleep_for(milliseconds(150));
    released = true;
    locker.Unlock(first);
    other.join();
    return waited;
}

} // namespace

TEST(FileAccessLocker, TwoSpellingsOfOneFileShareOneLock)
{
    TestSupport::TempDir dir;
    auto const file = dir.File("a.jpg");
    TestSupport::WriteAll(file, "x");
    auto locker = Brisken::FileAccessLocker::Create();
    auto const other = dir.Path() + "/sub/../a.jpg";
    QDir(dir.Path()).mkdir("sub");

    EXPECT_TRUE(SecondLockWaits(*locker, ioPath(file.toStdString()), ioPath(other.toStdString())));
}

TEST(FileAccessLocker, DifferentFilesDoNotWaitForEachOther)
{
    TestSupport::TempDir dir;
    TestSupport::WriteAll(dir.File("a.jpg"), "x");
    TestSupport::WriteAll(dir.File("b.jpg"), "x");
    auto locker = Brisken::FileAccessLocker::Create();

    EXPECT_FALSE(SecondLockWaits(*locker, ioPath(dir.FileUtf8("a.jpg")), ioPath(dir.FileUtf8("b.jpg"))));
}

TEST(FileAccessLocker, MissingFileIsLockedAfterHalfASecondAndStillExcludesOthers)
{
    TestSupport::TempDir dir;
    auto locker = Brisken::FileAccessLocker::Create();
    ioPath const missing(dir.FileUtf8("missing.jpg"));

    auto const start = steady_clock::now();
    locker->Lock(missing);
    auto const took = steady_clock::now() - start;
    locker->Unlock(missing);

    EXPECT_GE(took, milliseconds(450));
    EXPECT_TRUE(SecondLockWaits(*locker, missing, missing));
}

TEST(FileAccessLocker, UnlockFindsTheLockAfterTheFileWasRenamed)
{
    TestSupport::TempDir dir;
    TestSupport::WriteAll(dir.File("a.jpg"), "x");
    auto locker = Brisken::FileAccessLocker::Create();
    ioPath const path(dir.FileUtf8("a.jpg"));
    {
        Brisken::FileAccessLockerGuard guard(*locker, path);
        ASSERT_TRUE(QFile::rename(dir.File("a.jpg"), dir.File("b.jpg")));
    }
    TestSupport::WriteAll(dir.File("a.jpg"), "y");

    EXPECT_FALSE(SecondLockWaits(*locker, ioPath(dir.FileUtf8("b.jpg")), path));
}

TEST(FileAccessLocker, TwoNamesOfOneFileShareOneLock)
{
    TestSupport::TempDir dir;
    TestSupport::WriteAll(dir.File("a.jpg"), "x");
    ASSERT_EQ(::link(dir.FileUtf8("a.jpg").c_str(), dir.FileUtf8("b.jpg").c_str()), 0);
    auto locker = Brisken::FileAccessLocker::Create();

    EXPECT_TRUE(SecondLockWaits(*locker, ioPath(dir.FileUtf8("a.jpg")), ioPath(dir.FileUtf8("b.jpg"))));
}

// An Unlock without its Lock must not release (or corrupt) a lock that another thread holds.
TEST(FileAccessLocker, UnlockOfAPathNotHeldIsLoggedAndChangesNothing)
{
    TestSupport::TempDir dir;
    TestSupport::WriteAll(dir.File("a.jpg"), "x");
    auto locker = Brisken::FileAccessLocker::Create();
    ioPath const path(dir.FileUtf8("a.jpg"));
    TestSupport::LogCapture log(google::GLOG_WARNING);
    std::atomic<bool> released{false};
    std::atomic<bool> waited{false};

    locker->Lock(path);
    std::thread stranger([&] { locker->Unlock(path); });
    stranger.join();
    std::thread other([&] {
        locker->Lock(path);
        waited = released.load();
        locker->Unlock(path);
    });
    std::this_thread::sleep_for(milliseconds(150));
    released = true;
    locker->Unlock(path);
    other.join();

    EXPECT_TRUE(waited);
    EXPECT_TRUE(log.Contains("not held")) << testing::PrintToString(log.Lines());
}
