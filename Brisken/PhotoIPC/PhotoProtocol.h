/*
 * Declares the builders that pack a path into a byte message for each photo command, beside the
 * overrides that register event handlers and parse a received message.
 */
#pragma once

#include "Brisken/PhotoIPC/PhotoProtocolEventsHandler.h"

#include "Lusko/DefaultProtocol.h"

#include "Velmora/EventHandlerList.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Kelvor::PhotoIPC {

// The messages between the catalogue and the photo editor: the general ones plus four photo commands.
class PhotoProtocol : public App::DefaultProtocol {
public:
    static QString const OPEN_FILE;
    static QString const FILE_OPENED;
    static QString const FILE_SAVED;
    static QString const REMOVE_GPS_INFO;

    PhotoProtocol();
    ~PhotoProtocol() override;

    QByteArray OpenFile(QString const& path) const;
    QByteArray FileOpened(QString const& path) const;
    QByteArray FileSaved(QString const& path) const;
    QByteArray RemoveGPSInfo(QString const& path) const;

    // An override must keep the base signature, so the parameter has the general handler type.
    void RegisterEventHandler(App::DefaultProtocolEvents* handler) override;
    void UnregisterEventHandler(App::DefaultProtocolEvents* handler) override;
    void ParseMessageAndExecCallBack(QByteArray const& message) override;

private:
    class HandlerList;
    // The list type is incomplete here, so the destructor has to be defined where HandlerList is
    // complete.
    std::unique_ptr<HandlerList> m_handlers;
};

} // namespace Kelvor::PhotoIPC
