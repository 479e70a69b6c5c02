#include "Varnett/SingleInstance.h"
#include "Varnett/InstanceAddress.h"
#include "Varnett/OtherInstancesHandler.h"

#include "Lusko/RuntimeFolder.h"

#include "Velmora/Exception.h"

#include "TestSupport/LocalPeers.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/NoRuntimeFolder.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>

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
