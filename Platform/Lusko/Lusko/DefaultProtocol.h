#pragma once

#include "Lusko/DefaultProtocolEvents.h"

#include <QByteArray>
#include <QJsonObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Kelvor::App {

// Builds and parses the general messages; each message is one JSON object with a "type".
class DefaultProtocol {
public:
    DefaultProtocol() = default;
    virtual ~DefaultProtocol() = default;
    DefaultProtocol(DefaultProtocol const&) = delete;
    DefaultProtocol& operator=(DefaultProtocol const&) = delete;

    static QByteArray Command(QString const& name, QString const& parameter);
    // True when the message is the command `name`; its text parameter goes to `parameter`.
    static bool ParsingMessage(QString const& name, QByteArray const& message, QString& parameter);

    static QByteArray AddFiles(QStringList const& files);
    static QByteArray ChangeLocale(QString const& locale);
    static QByteArray NewApplication(QString const& connectId);
    static QByteArray ApplicationQuit(QString const& connectId);

    // The message as a JSON object with a text "type"; nothing for anything else.
    static std::optional<QJsonObject> Decode(QByteArray const& message);

    virtual void RegisterEventHandler(DefaultProtocolEvents* handler);
    virtual void UnregisterEventHandler(DefaultProtocolEvents* handler);
    // Calls the general-message slot of every registered handler; unknown messages are dropped.
    virtual void ParseMessageAndExecCallBack(QByteArray const& message);

private:
    std::vector<DefaultProtocolEvents*> Handlers() const;

    mutable QRecursiveMutex m_mutex;
    std::vector<DefaultProtocolEvents*> m_handlers;
};

} // namespace Kelvor::App
