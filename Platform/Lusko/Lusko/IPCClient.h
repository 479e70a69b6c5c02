#pragma once

#include "Lusko/AppManager.h"
#include "Lusko/FrameReader.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QString>

#include <functional>

namespace Kelvor::App {

// The started program's end of the link: connects to the program named by its
// "--started-from=" connect id and introduces itself with a connect id of its own.
class IPCClient {
public:
    using FrameHandler = std::function<void(QByteArray const&)>;

    explicit IPCClient(AppManager::AppID self);

    // Blocks until connected or failed; false when the socket cannot be reached.
    bool Connect(QString const& startedFrom, bool introduce = true);
    void Send(QByteArray const& message);
    // Writes bytes as they are, for peers that test the other end's limits.
    void SendRaw(QByteArray const& bytes);
    void SetFrameHandler(FrameHandler handler) { m_onFrame = std::move(handler); }
    QLocalSocket& Socket() { return m_socket; }
    QString const& ConnectId() const { return m_connectId; }

private:
    void OnReadyRead();

    QString m_connectId;
    QLocalSocket m_socket;
    FrameReader m_reader;
    FrameHandler m_onFrame;
};

} // namespace Kelvor::App
