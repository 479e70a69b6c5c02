/*
 * Runs the listening end of the link between programs: a local socket server, its connected peers,
 * and the starting of other programs. A connection must come from the same user, and its first
 * frame must be NEW_APPLICATION with a known connect id, from a process id recorded by Run or
 * AcceptProcess. Later frames go to the protocol's handlers, and messages are sent to introduced
 * peers only. When an introduced peer goes, the handlers receive an ApplicationQuit message that
 * is built here.
 */
#include "Lusko/IPCController.h"

#include "Lusko/FrameReader.h"
#include "Lusko/PeerCredentials.h"
#include "Lusko/TrustedExecutable.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <glog/logging.h>

#include <list>
#include <stdexcept>
#include <utility>

namespace Kelvor::App {

namespace {

// State of one connection. connectId and app mean something only once introduced is true; before
// that app merely holds its default.
struct Peer {
    QPointer<QLocalSocket> socket;
    FrameReader reader;
    qint64 pid = -1;
    bool introduced = false;
    QString connectId;
    AppManager::AppID app = AppManager::MARBLEO;
};

} // namespace

class IPCController::Impl {
public:
    Impl(std::shared_ptr<ICustomizationManager> customization,
         std::shared_ptr<AppManager::GetListAppInfoFunction> listAppInfo, std::shared_ptr<DefaultProtocol> protocol)
        : m_customization(std::move(customization)), m_listAppInfo(std::move(listAppInfo)),
          m_protocol(std::move(protocol))
    {
        Listen();
    }

    ~Impl()
    {
        // Set before the sockets are aborted: abort can emit disconnected at once, and
        // OnDisconnected would then remove entries from m_peers in the middle of this loop.
        m_closing = true;
        for (auto& peer : m_peers)
            if (peer.socket)
                peer.socket->abort();
        m_server.close();
    }

    void Listen()
    {
        QString const path = AppManager::GetSocketPath(AppManager::GetCurrentConnectId(m_customization));
        if (path.isEmpty()) {
            LOG(WARNING) << "IPC: no socket folder, the link to other programs is off";
            return;
        }
        // Removes a socket file left under this path, which would make listen fail.
        QLocalServer::removeServer(path);
        // The access option has to be set before listen to take effect on the socket.
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server.listen(path)) {
            LOG(WARNING) << "IPC: cannot listen on " << path.toStdString() << ": "
                         << m_server.errorString().toStdString();
            return;
        }
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { OnNewConnections(); });
    }

    void OnNewConnections()
    {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = m_server.nextPendingConnection())
            Accept(socket);
    }

    void Accept(QLocalSocket* socket)
    {
        PeerCredentials credentials;
        // A connection whose credentials cannot be read is refused just like one of another user.
        if (!PeerCredentials::Read(socket->socketDescriptor(), credentials) || !credentials.IsSameUser()) {
            LOG(WARNING) << "IPC: refused a connection of another user (uid " << credentials.uid << ")";
            Drop(socket);
            return;
        }
        m_peers.emplace_back();
        Peer& peer = m_peers.back();
        peer.socket = socket;
        // The process id comes from the socket's credentials, not from anything the peer writes;
        // Introduce compares it with m_knownPids.
        peer.pid = credentials.pid;
        // Qt reads no more than a frame ahead from the system, so that a peer cannot fill the memory.
        socket->setReadBufferSize(FrameReader::MAX_FRAME_SIZE + 4);
        // With m_server as the receiver, Close can cut both connections by a single
        // disconnect(&m_server).
        QObject::connect(socket, &QLocalSocket::readyRead, &m_server, [this, socket] { OnReadyRead(socket); });
        QObject::connect(socket, &QLocalSocket::disconnected, &m_server, [this, socket] { OnDisconnected(socket); });
        // The socket is the timer's context, so the timeout does not fire once the socket is
        // deleted.
        QTimer::singleShot(m_introductionTimeout, socket, [this, socket] { OnIntroductionTimeout(socket); });
        // Bytes that arrived before readyRead was connected may bring no further signal. This call
        // can close the connection, so peer must not be used after it.
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }

    static void Drop(QLocalSocket* socket)
    {
        socket->abort();
        // Deletion is deferred because this can run inside a slot called by the same socket.
        socket->deleteLater();
    }

    Peer* Find(QLocalSocket* socket)
    {
        for (auto& peer : m_peers)
            if (peer.socket == socket)
                return &peer;
        return nullptr;
    }

    void Close(QLocalSocket* socket, char const* why)
    {
        Peer* peer = Find(socket);
        LOG(WARNING) << "IPC: closed the connection of process " << (peer ? peer->pid : -1) << ": " << why;
        // What is needed later is copied first, because Forget destroys the Peer. The signals are
        // cut before Drop, or its abort could lead to OnDisconnected. The handlers are told last,
        // when the peer is already gone from the list.
        bool const wasIntroduced = peer && peer->introduced;
        QString const connectId = peer ? peer->connectId : QString();
        Forget(socket);
        socket->disconnect(&m_server);
        Drop(socket);
        if (wasIntroduced)
            m_protocol->ParseMessageAndExecCallBack(DefaultProtocol::ApplicationQuit(connectId));
    }

    void Forget(QLocalSocket* socket)
    {
        // Entries whose socket was deleted elsewhere, leaving the QPointer null, are removed along
        // with it.
        m_peers.remove_if([socket](Peer const& peer) { return peer.socket == socket || !peer.socket; });
    }

    void OnIntroductionTimeout(QLocalSocket* socket)
    {
        Peer* peer = Find(socket);
        if (peer && !peer->introduced)
            Close(socket, "it did not introduce itself");
    }

    void OnReadyRead(QLocalSocket* socket)
    {
        Peer* peer = Find(socket);
        if (!peer)
            return;
        peer->reader.Feed(socket->readAll());
        QByteArray frame;
        while (true) {
            // Looked up anew for each frame: a handler may run an event loop in which this socket
            // disconnects, and the Peer would then be destroyed.
            peer = Find(socket);
            if (!peer)
                return;
            FrameReader::Status const status = peer->reader.Next(frame);
            if (status == FrameReader::Status::NeedMore)
                return;
            // Next consumes nothing in this case, so the stream cannot be taken up again and the
            // connection is closed.
            if (status == FrameReader::Status::TooLarge) {
                Close(socket, "a frame larger than the limit");
                return;
            }
            if (!HandleFrame(*peer, frame))
                return;
        }
    }

    // False when the connection was closed.
    bool HandleFrame(Peer& peer, QByteArray const& frame)
    {
        auto const object = DefaultProtocol::Decode(frame);
        if (!object) {
            Close(peer.socket, "a malformed frame");
            return false;
        }
        if (!peer.introduced)
            return Introduce(peer, frame);
        m_protocol->ParseMessageAndExecCallBack(frame);
        return true;
    }

    bool Introduce(Peer& peer, QByteArray const& frame)
    {
        QString connectId;
        // HandleFrame has already decoded this frame with success, so object holds a value here.
        auto const object = DefaultProtocol::Decode(frame);
        if (object->value(QStringLiteral("type")).toString() != QLatin1String("NEW_APPLICATION")) {
            Close(peer.socket, "its first frame does not introduce it");
            return false;
        }
        connectId = object->value(QStringLiteral("parameter")).toString();
        AppManager::AppID app;
        try {
            app = AppManager::GetAppIdFromConnectID(connectId);
        } catch (std::logic_error const&) {
            Close(peer.socket, "it introduced itself with an unknown connect id");
            return false;
        }
        if (!m_knownPids.contains(peer.pid)) {
            Close(peer.socket, "it was not started by this program");
            return false;
        }
        // One connection per program, because messages are addressed by program id and Connected
        // returns the first match.
        if (IsConnected(app)) {
            Close(peer.socket, "the program is connected already");
            return false;
        }
        // The peer is marked before the handlers hear of it, so a handler can send to the new
        // program from within OnNewApplication.
        peer.introduced = true;
        peer.connectId = connectId;
        peer.app = app;
        LOG(INFO) << "IPC: " << connectId.toStdString() << " connected";
        m_protocol->ParseMessageAndExecCallBack(frame);
        return true;
    }

    void OnDisconnected(QLocalSocket* socket)
    {
        if (m_closing)
            return;
        Peer* peer = Find(socket);
        if (!peer)
            return;
        // Copied before Forget destroys the Peer. A peer that never introduced itself leaves
        // without a message, as the handlers were not told of it.
        bool const wasIntroduced = peer->introduced;
        QString const connectId = peer->connectId;
        Forget(socket);
        socket->deleteLater();
        if (!wasIntroduced)
            return;
        LOG(INFO) << "IPC: " << connectId.toStdString() << " left";
        m_protocol->ParseMessageAndExecCallBack(DefaultProtocol::ApplicationQuit(connectId));
    }

    Peer const* Connected(AppManager::AppID app) const
    {
        for (auto const& peer : m_peers)
            if (peer.introduced && peer.app == app && peer.socket)
                return &peer;
        return nullptr;
    }

    bool IsConnected(AppManager::AppID app) const { return Connected(app) != nullptr; }

    QString Executable(AppManager::AppID app)
    {
        AppManager::AppInfoList const list = (*m_listAppInfo)(app, m_customization);
        if (list.empty())
            return {};
        QString const name = AppManager::GetExecutableBaseName(app);
        if (name.isEmpty())
            return {};
        // The first listed edition is taken. The result is empty when none is listed or no base
        // name has been set with UpdateExecutableBaseName.
        return QDir(list.front().second).filePath(name);
    }

    // Checks the executable, then asks confirm, then starts it, so confirm is not called for a
    // program that is refused. If confirm declines, neither callback runs.
    void Run(AppManager::AppID app, QStringList const& arguments, Callback const& onStarted, Callback const& onFailed,
             ConfirmFunction const& confirm)
    {
        QString const program = Executable(app);
        QString reason;
        if (program.isEmpty() || !IsTrustedExecutable(program, &reason)) {
            LOG(WARNING) << "IPC: refused to start " << program.toStdString() << ": "
                         << (program.isEmpty() ? "no installed program" : reason.toStdString());
            Call(onFailed);
            return;
        }
        if (confirm && !confirm(app, m_customization))
            return;
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        qint64 pid = -1;
        // A detached process outlives the local QProcess object.
        if (!process.startDetached(&pid)) {
            LOG(WARNING) << "IPC: cannot start " << program.toStdString();
            Call(onFailed);
            return;
        }
        // Recorded before control returns to the event loop, so the introduction of the new
        // process finds its id. onStarted means that the process was launched, not that it has
        // connected.
        m_knownPids.insert(pid);
        Call(onStarted);
    }

    static void Call(Callback const& callback)
    {
        if (callback)
            callback();
    }

    void Send(AppManager::AppID app, QByteArray const& message, Callback const& onSent, Callback const& onFailed)
    {
        Peer const* peer = Connected(app);
        // The reader at the other end has the same limit: a message of 1048576 bytes is sent, one
        // of 1048577 is not.
        if (!peer || static_cast<quint64>(message.size()) > FrameReader::MAX_FRAME_SIZE) {
            Call(onFailed);
            return;
        }
        peer->socket->write(FrameReader::Encode(message));
        peer->socket->flush();
        // onSent tells that the bytes were handed to the socket, not that the peer has read them.
        Call(onSent);
    }

    std::shared_ptr<ICustomizationManager> m_customization;
    std::shared_ptr<AppManager::GetListAppInfoFunction> m_listAppInfo;
    std::shared_ptr<DefaultProtocol> m_protocol;
    QLocalServer m_server;
    // A list keeps references to a Peer valid while other peers are added or removed.
    std::list<Peer> m_peers;
    QSet<qint64> m_knownPids;
    int m_introductionTimeout = 5000;
    bool m_closing = false;
};

IPCController::IPCController(std::shared_ptr<ICustomizationManager> customization, std::shared_ptr<CompareFunction>,
                             QString const&, std::shared_ptr<AppManager::GetListAppInfoFunction> listAppInfo,
                             std::shared_ptr<DefaultProtocol> protocol)
    : m_impl(std::make_unique<Impl>(std::move(customization), std::move(listAppInfo), std::move(protocol)))
{}

// Defined here because the unique_ptr needs the complete Impl to delete it.
IPCController::~IPCController() = default;

std::shared_ptr<DefaultProtocol> IPCController::GetProtocol() const
{
    return m_impl->m_protocol;
}

// Tells only that an edition is listed and its base name is known; Run can still refuse the file.
bool IPCController::IsAvailable(AppManager::AppID app)
{
    return !m_impl->Executable(app).isEmpty();
}

bool IPCController::IsConnected(AppManager::AppID app) const
{
    return m_impl->IsConnected(app);
}

void IPCController::Run(AppManager::AppID app, QStringList const& arguments, Callback onStarted, Callback onFailed,
                        ConfirmFunction confirm)
{
    m_impl->Run(app, arguments, onStarted, onFailed, confirm);
}

void IPCController::SendIPCMessage(AppManager::AppID app, QByteArray const& message, Callback onSent, Callback onFailed)
{
    m_impl->Send(app, message, onSent, onFailed);
}

// For a process started by other means than Run. Its id must be recorded before its first frame is
// read, or the connection is closed.
void IPCController::AcceptProcess(qint64 pid)
{
    m_impl->m_knownPids.insert(pid);
}

// Applies to connections accepted from now on; timers already running keep their time.
void IPCController::SetIntroductionTimeout(int milliseconds)
{
    m_impl->m_introductionTimeout = milliseconds;
}

QString IPCController::GetServerName() const
{
    return m_impl->m_server.fullServerName();
}

} // namespace Kelvor::App
