/*
 * Asks the kernel, not the peer, who is at the other end of a local socket, and compares that user
 * with this process's real user.
 */
#include "Lusko/PeerCredentials.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace Kelvor::App {

bool PeerCredentials::Read(qintptr socketDescriptor, PeerCredentials& out)
{
    if (socketDescriptor < 0)
        return false;
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    out.pid = credentials.pid;
    out.uid = credentials.uid;
    return true;
}

bool PeerCredentials::IsSameUser() const
{
    // An unread uid of -1 equals no value of getuid(), which is unsigned before the cast.
    return uid == static_cast<qint64>(::getuid());
}

} // namespace Kelvor::App
