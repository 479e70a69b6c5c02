#include "Varnett/SingleInstance.h"
#include "Varnett/InstanceAddress.h"
#include "Varnett/OtherInstancesHandler.h"

#include "Velmora/Exception.h"

#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// A raw connection to the holder's socket, as any program of this user can open it.
int Connect(QString const& path)
{
    int const fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray const name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

long ResidentKiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (QByteArray const& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// 200 MiB without a line break: the holder closes that connection once the limit is passed, its
// memory stays flat, and the next start still reaches it.
TEST_F(SingleInstanceTest, AnEndlessMessageClosesItsConnectionAndMemoryStaysFlat)
{
    App::SingleInstance holder("Kelvor.Test", nullptr);
    QSignalSpy activated(&holder, &App::SingleInstance::activationRequested);
    QString const path = App::InstanceAddress("Kelvor.Test").ServerName();
    long const residentBefore = ResidentKiB();
    constexpr long long TOTAL = 200LL * 1024 * 1024;
    std::atomic<long long> sent{0};
    std::atomic<bool> finished{false};
    std::atomic<int> error{0};
    std::thread writer([&] {
        int const fd = Connect(path);
        if (fd < 0) {
            error = errno;
            finished = true;
            return;
        }
        std::vector<char> chunk(64 * 1024, 'x');
        while (sent < TOTAL) {
            ssize_t const n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0) {
                error = errno;
                break;
            }
            sent += n;
        }
        ::close(fd);
        finished = true;
    });
    long highest = residentBefore;
    QDeadlineTimer const deadline(60000);
    while (!finished && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        highest = std::max(highest, ResidentKiB());
    }
    writer.join();

    EXPECT_TRUE(error == EPIPE || error == ECONNRESET) << "the connection stayed open: " << std::strerror(error);
    EXPECT_LT(sent, TOTAL);
    std::printf("[ MEASURE  ] %lld bytes taken before the close; resident memory %ld KiB before, %ld KiB at most\n",
                static_cast<long long>(sent), residentBefore, highest);
    EXPECT_LT(highest - residentBefore, 16 * 1024) << "KiB more than before";
    App::OtherInstancesHandler handler("Kelvor.Test", nullptr);
    EXPECT_TRUE(handler.processInstances(App::OtherInstancesHandler::Activate));
    EXPECT_TRUE(activated.wait(5000));
}

// 500 connections that never say anything are all closed once the introduction time has passed.
TEST_F(SingleInstanceTest, IdleConnectionsAreClosedAfterTheTimeout)
{
    App::SingleInstance holder("Kelvor.Test", nullptr);
    holder.SetIntroductionTimeout(300);
    QString const path = App::InstanceAddress("Kelvor.Test").ServerName();
    std::vector<int> peers;
    for (int i = 0; i < 500; ++i) {
        int const fd = Connect(path);
        ASSERT_GE(fd, 0) << "connection " << i << ": " << std::strerror(errno);
        peers.push_back(fd);
        // The holder takes the connections in from its event loop; the system queues only a few.
        QCoreApplication::processEvents();
    }
    auto closedCount = [&] {
        int closed = 0;
        for (int const fd : peers) {
            pollfd watch{fd, POLLIN, 0};
            char byte = 0;
            if (::poll(&watch, 1, 0) == 1 && ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                ++closed;
        }
        return closed;
    };
    QTest::qWait(100);
    EXPECT_EQ(closedCount(), 0) << "closed before the timeout";
    QDeadlineTimer const deadline(10000);
    int closed = 0;
    while ((closed = closedCount()) < 500 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(closed, 500);
    for (int const fd : peers)
        ::close(fd);
}

} // namespace
