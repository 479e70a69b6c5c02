#pragma once

// Raw peers of a local socket for the tests of the program's listeners: any program of the same
// user can open such a connection and send what it likes, or nothing at all.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Kelvor::TestSupport {

// A blocking connection to the socket at `path`; -1 when it cannot be made.
inline int ConnectLocal(QString const& path)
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

// The resident memory of this process now, in KiB.
inline long ResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray const& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// What a flood of bytes without any structure did: how much the listener took before it closed,
// the error that ended the sending and the highest resident memory seen meanwhile.
struct Flood {
    long long sent = 0;
    int error = 0;
    long residentBefore = 0;
    long residentHighest = 0;
};

// Sends `total` bytes of 'x' from a thread while this thread runs the event loop of the listener.
inline Flood FloodLocal(QString const& path, long long total)
{
    Flood flood;
    flood.residentBefore = flood.residentHighest = ResidentKiB();
    std::atomic<long long> sent{0};
    std::atomic<int> error{0};
    std::atomic<bool> finished{false};
    std::thread writer([&] {
        int const fd = ConnectLocal(path);
        if (fd < 0) {
            error = errno;
            finished = true;
            return;
        }
        std::vector<char> chunk(64 * 1024, 'x');
        while (sent < total) {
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
    QDeadlineTimer const deadline(60000);
    while (!finished && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        flood.residentHighest = std::max(flood.residentHighest, ResidentKiB());
    }
    writer.join();
    flood.sent = sent;
    flood.error = error;
    return flood;
}

// Opens `count` connections that never send anything, letting the listener take each in.
inline std::vector<int> IdleLocalPeers(QString const& path, int count)
{
    std::vector<int> peers;
    for (int i = 0; i < count; ++i) {
        int const fd = ConnectLocal(path);
        if (fd < 0)
            break;
        peers.push_back(fd);
        // The listener takes connections in from its event loop; the system queues only a few.
        QCoreApplication::processEvents();
    }
    return peers;
}

// How many of the connections the other end has closed.
inline int ClosedByTheOtherEnd(std::vector<int> const& peers)
{
    int closed = 0;
    for (int const fd : peers) {
        pollfd watch{fd, POLLIN, 0};
        char byte = 0;
        if (::poll(&watch, 1, 0) == 1 && ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
            ++closed;
    }
    return closed;
}

// Runs the event loop until every connection was closed from the other end or `ms` went by.
inline int WaitUntilClosed(std::vector<int> const& peers, int ms)
{
    QDeadlineTimer const deadline(ms);
    int closed = 0;
    while ((closed = ClosedByTheOtherEnd(peers)) < static_cast<int>(peers.size()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return closed;
}

inline void CloseAll(std::vector<int> const& peers)
{
    for (int const fd : peers)
        ::close(fd);
}

} // namespace Kelvor::TestSupport
