/*
 * Connects to another program's local socket and exchanges framed messages with it: Send adds the
 * length header, and OnReadyRead collects incoming bytes and passes on each whole frame.
 */
#include "Lusko/IPCClient.h"

#include "Lusko/DefaultProtocol.h"

namespace Kelvor::App {

IPCClient::IPCClient(AppManager::AppID self) : m_connectId(AppManager::MakeConnectId(self))
{
    QObject::connect(&m_socket, &QLocalSocket::readyRead, &m_socket, [this] { OnReadyRead(); });
}

bool IPCClient::Connect(QString const& startedFrom, bool introduce)
{
    QString const path = AppManager::GetSocketPath(startedFrom);
    if (path.isEmpty())
        return false;
    m_socket.connectToServer(path);
    if (!m_socket.waitForConnected())
        return false;
    // The introduction must be the first frame, since IPCController closes a peer that starts with
    // anything else.
    if (introduce)
        Send(DefaultProtocol::NewApplication(m_connectId));
    return true;
}

void IPCClient::Send(QByteArray const& message)
{
    SendRaw(FrameReader::Encode(message));
}

void IPCClient::SendRaw(QByteArray const& bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

void IPCClient::OnReadyRead()
{
    m_reader.Feed(m_socket.readAll());
    QByteArray frame;
    // One signal may bring several frames or part of one. Frames that arrive while no handler is
    // set are dropped.
    while (m_reader.Next(frame) == FrameReader::Status::Frame)
        if (m_onFrame)
            m_onFrame(frame);
}

} // namespace Kelvor::App
