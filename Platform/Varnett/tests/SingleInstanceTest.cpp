#include "Varnett/SingleInstance.h"
#include "Varnett/InstanceAddress.h"
#include "Varnett/OtherInstancesHandler.h"

#include "Velmora/Exception.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QSignalSpy>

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
    EXPECT_THROW(App::InstanceAddress("Kelvor.Test"), Core::CoreException);
}

} // namespace
