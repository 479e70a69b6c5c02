#include "Varnett/SingleInstance.h"
#include "Varnett/InstanceAddress.h"
#include "Varnett/OtherInstancesHandler.h"
#include "Varnett/RuntimeFolderException.h"

#include "Lusko/RuntimeFolder.h"

#include "Velmora/Exception.h"

#include "TestSupport/LocalPeers.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/NoRuntimeFolder.h"
#include "TestSupport/SmallDisk.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Kelvor;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest()
    {
        qputenv("XDG_RUNTIME_DIR", runtime.Path().toUtf8());
        qputenv("BRISKEN_DATA_DIR", data.Path().toUtf8());
    }
    ~SingleInstanceTest() override
    {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("BRISKEN_DATA_DIR");
    }

    TestSupport::TempDir runtime;
    TestSupport::TempDir data;
};

TEST_F(SingleInstanceTest, TheFirstHolderKeepsTheIdentifierUntilItGoes)
{
    auto first = std::make_unique<App::SingleInstance>("Kelvor.Test", nullptr);
    EXPECT_FALSE(first->IsOtherRunning());
    App::SingleInstance second("Kelvor.Test", nullptr);
    EXPECT_TRUE(second.IsOtherRunning());
    EXPECT_FALSE(second.waitForOtherInstance(0));
    first.reset();
    EXPECT_TRUE(second.waitForOtherInstance(0));
    EXPECT_FALSE(second.IsOtherRunning());
}

TEST_F(SingleInstanceTest, AnotherCatalogueFolderIsAnotherInstance)
{
    App::SingleInstance first("Kelvor.Test", nullptr);
    TestSupport::TempDir other;
    qputenv("BRISKEN_DATA_DIR", other.Path().toUtf8());
    App::SingleInstance second("Kelvor.Test", nullptr);
    EXPECT_FALSE(second.IsOtherRunning());
}

TEST_F(SingleInstanceTest, ALaterStartAsksTheHolderToComeToTheFront)
{
    App::SingleInstance holder("Kelvor.Test", nullptr);
    QSignalSpy activated(&holder, &App::SingleInstance::activationRequested);
    App::OtherInstancesHandler handler("Kelvor.Test", nullptr);
    EXPECT_TRUE(handler.processInstances(App::OtherInstancesHandler::Activate | App::OtherInstancesHandler::Report));
    EXPECT_TRUE(activated.wait(5000));
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(SingleInstanceTest, NobodyHoldingTheIdentifierLeavesTheMessageUndelivered)
{
    App::OtherInstancesHandler handler("Kelvor.Nobody", nullptr);
    EXPECT_FALSE(handler.processInstances(App::OtherInstancesHandler::Activate));
}

TEST_F(SingleInstanceTest, TheSocketAndItsFolderAreThisUsersOnly)
{
    App::SingleInstance holder("Kelvor.Test", nullptr);
    App::InstanceAddress const address("Kelvor.Test");
    struct stat socket {};
    ASSERT_EQ(::stat(QFile::encodeName(address.ServerName()).constData(), &socket), 0);
    EXPECT_EQ(socket.st_mode & 077, 0u);
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(App::InstanceAddress::PrivateFolder()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, ::getuid());
}

TEST_F(SingleInstanceTest, AFolderOthersCanEnterIsRefused)
{
    QString const folder = QDir(runtime.Path()).filePath(QStringLiteral("Brisken-%1").arg(::getuid()));
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    try {
        App::InstanceAddress address("Kelvor.Test");
        FAIL() << "a folder open to others was used";
    } catch (App::InstanceFolderException const& e) {
        EXPECT_EQ(e.Folder(), folder);
        EXPECT_TRUE(e.UserText().contains(folder)) << e.UserText().toStdString();
        EXPECT_TRUE(e.UserText().contains("chmod 700")) << e.UserText().toStdString();
    }
}

// Without XDG_RUNTIME_DIR, a folder that another user made in the temporary folder under the name
// the guard used to take does not stop the start: the guard takes a folder of this user's own under
// the cache folder, warns once, and two holders still meet there.
TEST(SingleInstanceFallbackTest, AnotherUsersFolderInTheTemporaryFolderDoesNotBlockTheStart)
{
    TestSupport::NoRuntimeFolder environment;
    TestSupport::TempDir data;
    qputenv("BRISKEN_DATA_DIR", data.Path().toUtf8());
    for (QString const& name :
         {QStringLiteral("Brisken-%1").arg(::getuid()), QStringLiteral("brisken-runtime-%1").arg(::getuid())})
        if (!environment.OthersFolder(name))
            GTEST_SKIP() << "this user cannot give a folder to another user";
    TestSupport::LogCapture log(google::GLOG_WARNING);

    QString folder;
    EXPECT_NO_THROW(folder = App::InstanceAddress::PrivateFolder());
    App::SingleInstance holder("Kelvor.Test", nullptr);
    App::SingleInstance later("Kelvor.Test", nullptr);

    EXPECT_TRUE(folder.startsWith(environment.cache.Path() + "/")) << folder.toStdString();
    EXPECT_TRUE(later.IsOtherRunning());
    EXPECT_LE(log.Count("XDG_RUNTIME_DIR"), 1);
    EXPECT_LE(QFile::encodeName(App::InstanceAddress("Kelvor.Test").ServerName()).size(),
              App::MAX_LOCAL_SOCKET_NAME_BYTES);
    qunsetenv("BRISKEN_DATA_DIR");
}

// A runtime folder that cannot be used (full, read-only, another user's) moves the guard to the next
// folder of this user's own, where two holders still meet; the first start is never taken for a
// second one.
struct UnusableRuntime {
    char const* name;
    // Readies the case in `environment`; false (with `why`) where this user cannot make it.
    std::function<bool(TestSupport::NoRuntimeFolder&, TestSupport::SmallDisk&, std::string& why)> make;
    // Where the guard's folder is to be found.
    std::function<QString(TestSupport::NoRuntimeFolder const&)> expectedPrefix;
};

void PrintTo(UnusableRuntime const& c, std::ostream* out)
{
    *out << c.name;
}

class UnusableRuntimeTest : public ::testing::TestWithParam<UnusableRuntime> {};

TEST_P(UnusableRuntimeTest, TheGuardMovesToAFolderOfThisUsersOwnAndTwoHoldersStillMeet)
{
    // Made first, so that its path is short enough for a socket's folder.
    TestSupport::SmallDisk disk("64k");
    TestSupport::NoRuntimeFolder environment;
    TestSupport::TempDir data;
    qputenv("BRISKEN_DATA_DIR", data.Path().toUtf8());
    std::string why;
    if (!GetParam().make(environment, disk, why)) {
        qunsetenv("BRISKEN_DATA_DIR");
        GTEST_SKIP() << why;
    }

    QString folder;
    EXPECT_NO_THROW(folder = App::InstanceAddress::PrivateFolder());
    {
        App::SingleInstance holder("Kelvor.Test", nullptr);
        App::SingleInstance later("Kelvor.Test", nullptr);
        EXPECT_FALSE(holder.IsOtherRunning());
        EXPECT_TRUE(later.IsOtherRunning());
    }
    EXPECT_TRUE(folder.startsWith(GetParam().expectedPrefix(environment))) << folder.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    qunsetenv("BRISKEN_DATA_DIR");
}

QString UnderTheCache(TestSupport::NoRuntimeFolder const& environment)
{
    return QDir(environment.cache.Path()).filePath(QStringLiteral("brisken-runtime/"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableRuntimeTest,
    ::testing::Values(
        UnusableRuntime{"FullRuntimeFolder",
                        [](TestSupport::NoRuntimeFolder&, TestSupport::SmallDisk& disk, std::string& why) {
                            why = "cannot mount a small disk here: " + disk.Error();
                            if (!disk.Mounted())
                                return false;
                            disk.Fill();
                            qputenv("XDG_RUNTIME_DIR", disk.Path().toUtf8());
                            return true;
                        },
                        UnderTheCache},
        UnusableRuntime{"ReadOnlyRuntimeFolder",
                        [](TestSupport::NoRuntimeFolder&, TestSupport::SmallDisk& disk, std::string& why) {
                            why = "cannot mount a read-only disk here: " + disk.Error();
                            if (!disk.Mounted() || !disk.MakeReadOnly())
                                return false;
                            qputenv("XDG_RUNTIME_DIR", disk.Path().toUtf8());
                            return true;
                        },
                        UnderTheCache},
        // The cache folder's path is too long for a socket, and another user holds the name the guard
        // would take in the temporary folder: a folder made there with mkdtemp serves.
        UnusableRuntime{"AnotherUsersTemporaryFolderAndALongCachePath",
                        [](TestSupport::NoRuntimeFolder& environment, TestSupport::SmallDisk&, std::string& why) {
                            why = "this user cannot give a folder to another user";
                            QString const longCache = QDir(environment.cache.Path())
                                                          .filePath(QStringLiteral("a-cache-folder-whose-path-is-"
                                                                                   "longer-than-a-socket-allows"));
                            qputenv("XDG_CACHE_HOME", longCache.toUtf8());
                            return environment.OthersFolder(QStringLiteral("brisken-runtime-%1").arg(::getuid()));
                        },
                        [](TestSupport::NoRuntimeFolder const& environment) {
                            return QDir(environment.temp.Path())
                                .filePath(QStringLiteral("brisken-%1-").arg(::getuid()));
                        }}),
    [](::testing::TestParamInfo<UnusableRuntime> const& info) { return std::string(info.param.name); });

// When every folder is on a full disk, the start ends with the reason for each folder tried, in the
// system's words, not with a word on privacy.
TEST(SingleInstanceFallbackTest, NoUsableFolderNamesEachFolderTriedAndWhy)
{
    // Made first, so that its path is short enough for a socket's folder.
    TestSupport::SmallDisk disk("64k");
    TestSupport::NoRuntimeFolder environment;
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a small disk here: " << disk.Error();
    QDir const root(disk.Path());
    for (char const* name : {"run", "cache", "tmp"})
        ASSERT_TRUE(root.mkpath(name));
    qputenv("XDG_RUNTIME_DIR", root.filePath("run").toUtf8());
    qputenv("XDG_CACHE_HOME", root.filePath("cache").toUtf8());
    qputenv("TMPDIR", root.filePath("tmp").toUtf8());
    disk.Fill();

    try {
        App::SingleInstance guard("Kelvor.Test", nullptr);
        FAIL() << "a folder on a full disk was taken";
    } catch (App::RuntimeFolderException const& e) {
        QStringList const refused = e.Refused();
        QString const full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        ASSERT_EQ(refused.size(), 4) << e.UserText().toStdString();
        for (QString const& line : refused)
            EXPECT_TRUE(line.endsWith(": " + full)) << line.toStdString();
        EXPECT_TRUE(refused[0].startsWith(root.filePath("run") + ":")) << refused[0].toStdString();
        EXPECT_TRUE(e.UserText().contains(refused.join('\n')));
        EXPECT_FALSE(e.UserText().contains("chmod")) << e.UserText().toStdString();
    }
}

// 200 MiB without a line break: the holder closes that connection once the limit is passed, its
// memory stays flat, and the next start still reaches it.
TEST_F(SingleInstanceTest, AnEndlessMessageClosesItsConnectionAndMemoryStaysFlat)
{
    App::SingleInstance holder("Kelvor.Test", nullptr);
    QSignalSpy activated(&holder, &App::SingleInstance::activationRequested);
    constexpr long long TOTAL = 200LL * 1024 * 1024;

    auto const flood = TestSupport::FloodLocal(App::InstanceAddress("Kelvor.Test").ServerName(), TOTAL);

    EXPECT_TRUE(flood.error == EPIPE || flood.error == ECONNRESET)
        << "the connection stayed open: " << std::strerror(flood.error);
    EXPECT_LT(flood.sent, TOTAL);
    std::printf("[ MEASURE  ] %lld bytes taken before the close; resident memory %ld KiB before, %ld KiB at most\n",
                flood.sent, flood.residentBefore, flood.residentHighest);
    EXPECT_LT(flood.residentHighest - flood.residentBefore, 16 * 1024) << "KiB more than before";
    App::OtherInstancesHandler handler("Kelvor.Test", nullptr);
    EXPECT_TRUE(handler.processInstances(App::OtherInstancesHandler::Activate));
    EXPECT_TRUE(activated.wait(5000));
}

// 500 connections that never say anything are all closed once the introduction time has passed.
TEST_F(SingleInstanceTest, IdleConnectionsAreClosedAfterTheTimeout)
{
    App::SingleInstance holder("Kelvor.Test", nullptr);
    holder.SetIntroductionTimeout(300);
    auto const peers = TestSupport::IdleLocalPeers(App::InstanceAddress("Kelvor.Test").ServerName(), 500);
    ASSERT_EQ(peers.size(), 500u) << std::strerror(errno);
    EXPECT_LT(TestSupport::ClosedByTheOtherEnd(peers), 500) << "all closed before the timeout";

    EXPECT_EQ(TestSupport::WaitUntilClosed(peers, 10000), 500);
    TestSupport::CloseAll(peers);
}

} // namespace
