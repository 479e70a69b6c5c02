/*
 * Sends one ACTIVATE line to the socket of the instance that holds the identifier. InstanceAddress
 * derives the socket's name here just as it does for the holder, so both must see the same
 * catalogue folder.
 */
#include "Varnett/OtherInstancesHandler.h"

#include "Varnett/InstanceAddress.h"
#include "Varnett/InstanceMessages.h"

#include <QLocalSocket>

#include <glog/logging.h>

namespace Kelvor::App {
namespace {

// Applies to connecting and to writing separately, so a call can block for about 4000 ms.
constexpr int CONNECT_TIMEOUT_MS = 2000;

bool SendActivate(QString const& serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
        return false;
    // The holder handles whole lines only, so the line break is part of the message.
    socket.write(InstanceMessages::ACTIVATE + '\n');
    bool const written = socket.waitForBytesWritten(CONNECT_TIMEOUT_MS);
    socket.disconnectFromServer();
    return written;
}

} // namespace

OtherInstancesHandler::OtherInstancesHandler(QString const& id, QObject* parent) : QObject(parent), m_id(id)
{}

bool OtherInstancesHandler::processInstances(int flags)
{
    // The flags are bits: Activate and Report together are 6. Report alone sends and logs nothing.
    if (!(flags & Activate))
        return false;
    bool const sent = SendActivate(InstanceAddress(m_id).ServerName());
    if (flags & Report)
        VLOG(30) << (sent ? "The running instance was asked to come to the front"
                          : "The running instance could not be reached");
    return sent;
}

} // namespace Kelvor::App
