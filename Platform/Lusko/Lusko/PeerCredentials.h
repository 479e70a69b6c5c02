#pragma once

#include <QtGlobal>

namespace Kelvor::App {

// The process and user at the other end of a connected local socket.
struct PeerCredentials {
    qint64 pid = -1;
    qint64 uid = -1;

    // Read from the kernel (SO_PEERCRED); false when the descriptor gives none.
    static bool Read(qintptr socketDescriptor, PeerCredentials& out);
    bool IsSameUser() const;
};

} // namespace Kelvor::App
