/*
 * Takes a lock file and, once it is held, listens on a local socket whose name has the same base.
 * The constructor tries the lock without waiting and waitForOtherInstance tries it with a time
 * limit; both go through TryTake, so listening starts only under the lock. A connection passes
 * from Accept, which checks the peer's user, to Read, which turns ACTIVATE lines into
 * activationRequested. This is driven by socket signals, so requests are answered while the event
 * loop runs.
 */
#include "Varnett/SingleInstance.h"

#include "Varnett/InstanceAddress.h"
#include "Varnett/InstanceMessages.h"
#include "Varnett/RuntimeFolderException.h"

#include "Lusko/PeerCredentials.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::App {

class SingleInstance::Impl {
public:
    Impl(SingleInstance& owner, QString const& id) : m_owner(owner), m_address(id), m_lock(m_address.LockFile())
    {
        // Only a lock whose process is gone is stale, however old it is.
        m_lock.setStaleLockTime(0);
    }

    // False only when another process holds the lock; a lock file that cannot be written is no sign
    // of another copy, so it throws.
    bool TryTake(qint64 milliseconds)
    {
        if (m_lock.tryLock(static_cast<int>(milliseconds))) {
            Listen();
            return true;
        }
        if (m_lock.error() == QLockFile::LockFailedError)
            return false;
        QString const file = m_address.LockFile();
        QString const why = m_lock.error() == QLockFile::PermissionError
                                ? QCoreApplication::translate("Kelvor::App::SingleInstance",
                                                              "the lock file cannot be made (permission denied)")
                                : QCoreApplication::translate("Kelvor::App::SingleInstance",
                                                              "the lock file cannot be written (is the disk full?)");
        BOOST_THROW_EXCEPTION(
            AddStack(RuntimeFolderException()
                     << TagDescription("Cannot take the instance lock " + file.toStdString() + ": " + why.toStdString())
                     << TagFilename(file.toStdString())
                     << RuntimeFolderException::TagRefused((file + ": " + why).toStdString())));
    }

    bool Holds() const { return m_lock.isLocked(); }

    // Read once for each accepted connection, so a change affects later connections and not the
    // timers already running.
    int introductionTimeout = 10000;

private:
    void Listen()
    {
        // A process that crashed can leave its socket file behind, and listen would then fail.
        // Removing it is right only because the lock is held: without it, a running holder's
        // socket would be cut off.
        QLocalServer::removeServer(m_address.ServerName());
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        // A failure here keeps the lock, so later starts still see a running instance but cannot
        // ask it to come forward.
        if (!m_server.listen(m_address.ServerName())) {
            LOG(WARNING) << "Cannot listen for other instances: " << m_server.errorString().toStdString();
            return;
        }
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_owner, [this] { Accept(); });
    }

    void Accept()
    {
        // One newConnection signal can stand for several waiting connections, so the queue is
        // emptied until it returns null.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            PeerCredentials peer;
            // Credentials that cannot be read count as another user's. The disconnected signal is
            // already tied to deleteLater, so abort also frees the socket.
            if (!PeerCredentials::Read(socket->socketDescriptor(), peer) || !peer.IsSameUser()) {
                LOG(WARNING) << "Refused an instance connection of another user";
                socket->abort();
                continue;
            }
            // Qt reads no more than this from the system, so that a peer cannot fill the memory.
            socket->setReadBufferSize(MAX_MESSAGE_BYTES + 1);
            QObject::connect(socket, &QLocalSocket::readyRead, &m_owner, [this, socket] { Read(*socket); });
            // The socket is the timer's context, so a socket deleted earlier takes its timer with
            // it.
            QTimer::singleShot(introductionTimeout, socket, [socket] {
                if (!socket->property(INTRODUCED).toBool())
                    Close(*socket, "it sent no message in time");
            });
            // Bytes that came before readyRead was connected may raise no further signal, so they
            // are read here.
            if (socket->bytesAvailable() > 0)
                Read(*socket);
        }
    }

    static void Close(QLocalSocket& socket, char const* why)
    {
        LOG(WARNING) << "Closed an instance connection: " << why;
        // Drops the socket's signal connections first, so that abort does not call back into them.
        // That also removes the deleteLater tied to disconnected, hence the call of its own below;
        // it is deferred because Read may be running from this socket's signal.
        socket.disconnect();
        socket.abort();
        socket.deleteLater();
    }

    void Read(QLocalSocket& socket)
    {
        // Handles all complete lines at hand and leaves a partial one for the next readyRead. An
        // unknown line is skipped but still counts as the introduction.
        while (socket.canReadLine()) {
            socket.setProperty(INTRODUCED, true);
            if (socket.readLine(MAX_MESSAGE_BYTES + 1).trimmed() != InstanceMessages::ACTIVATE)
                continue;
            VLOG(30) << "Another instance asked this one to come to the front";
            emit m_owner.activationRequested();
        }
        // Only an unfinished line is left here. The read buffer holds 65537 bytes, one more than
        // the limit of 65536, so an overlong line can show itself; with a buffer of just the limit
        // this test would never be true.
        if (socket.bytesAvailable() > MAX_MESSAGE_BYTES)
            Close(socket, "a message longer than the limit");
    }

    static constexpr char const* INTRODUCED = "introduced";

    SingleInstance& m_owner;
    // Must stay declared before m_lock, whose path is taken from it during construction.
    InstanceAddress m_address;
    QLockFile m_lock;
    QLocalServer m_server;
};

SingleInstance::SingleInstance(QString const& id, QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Impl>(*this, id))
{
    // The result is not needed, because IsOtherRunning asks the lock itself.
    m_impl->TryTake(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsOtherRunning() const
{
    return !m_impl->Holds();
}

void SingleInstance::SetIntroductionTimeout(int milliseconds)
{
    m_impl->introductionTimeout = milliseconds;
}

// Blocks the calling thread while it waits; a negative time waits without limit. A lock already
// held returns at once, which keeps Listen from running twice.
bool SingleInstance::waitForOtherInstance(qint64 milliseconds)
{
    if (m_impl->Holds())
        return true;
    return m_impl->TryTake(milliseconds);
}

} // namespace Kelvor::App
