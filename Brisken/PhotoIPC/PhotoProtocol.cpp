/*
 * Builds the four file commands as messages and turns incoming messages into handler calls, on top
 * of DefaultProtocol. A handler registers once and is entered in the base list and, if it
 * implements the photo interface, in this class's list too. Incoming messages are tried against
 * the photo commands first and go to the base class when none fits.
 */
#include "Brisken/PhotoIPC/PhotoProtocol.h"

#include <glog/logging.h>

#include <utility>

namespace Kelvor::PhotoIPC {

// The same constants build and recognise messages, so both ends of the link must agree on their
// text.
QString const PhotoProtocol::OPEN_FILE = QStringLiteral("OPEN_FILE");
QString const PhotoProtocol::FILE_OPENED = QStringLiteral("FILE_OPENED");
QString const PhotoProtocol::FILE_SAVED = QStringLiteral("FILE_SAVED");
QString const PhotoProtocol::REMOVE_GPS_INFO = QStringLiteral("REMOVE_GPS_INFO");

class PhotoProtocol::HandlerList : public Core::EventHandlerList<PhotoProtocolEventsHandler, Core::SyncExecutePolicy> {
public:
    template <class Notify>
    void Dispatch(Notify&& notify) const
    {
        PerformForEachEventHandler(std::forward<Notify>(notify));
    }
};

namespace {

using Slot = void (PhotoProtocolEventsHandler::*)(QString const&);

struct CommandSlot {
    // Held by reference, so the string must outlive the entry, as the static command names do.
    QString const& name;
    Slot slot;
};

} // namespace

PhotoProtocol::PhotoProtocol() : m_handlers(std::make_unique<HandlerList>())
{}

// HandlerList is complete only in this source, so the destructor has to be defined here.
PhotoProtocol::~PhotoProtocol() = default;

QByteArray PhotoProtocol::OpenFile(QString const& path) const
{
    return Command(OPEN_FILE, path);
}

QByteArray PhotoProtocol::FileOpened(QString const& path) const
{
    return Command(FILE_OPENED, path);
}

QByteArray PhotoProtocol::FileSaved(QString const& path) const
{
    return Command(FILE_SAVED, path);
}

QByteArray PhotoProtocol::RemoveGPSInfo(QString const& path) const
{
    return Command(REMOVE_GPS_INFO, path);
}

void PhotoProtocol::RegisterEventHandler(App::DefaultProtocolEvents* handler)
{
    DefaultProtocol::RegisterEventHandler(handler);
    // A handler without the photo interface is still registered, but receives the default events
    // only.
    if (auto* photoHandler = dynamic_cast<PhotoProtocolEventsHandler*>(handler))
        m_handlers->RegisterEventHandler(photoHandler);
}

void PhotoProtocol::UnregisterEventHandler(App::DefaultProtocolEvents* handler)
{
    DefaultProtocol::UnregisterEventHandler(handler);
    // Call this while the handler is still whole. From the destructor of its base the cast would
    // give null, and the photo list would keep the pointer.
    if (auto* photoHandler = dynamic_cast<PhotoProtocolEventsHandler*>(handler))
        m_handlers->UnregisterEventHandler(photoHandler);
}

void PhotoProtocol::ParseMessageAndExecCallBack(QByteArray const& message)
{
    VLOG(30) << message.toStdString() << "\n";
    CommandSlot const commands[] = {
        {OPEN_FILE, &PhotoProtocolEventsHandler::OnOpenFile},
        {FILE_OPENED, &PhotoProtocolEventsHandler::OnFileOpened},
        {FILE_SAVED, &PhotoProtocolEventsHandler::OnFileSaved},
        {REMOVE_GPS_INFO, &PhotoProtocolEventsHandler::OnRemoveGPSInfo},
    };
    // The first match ends the search. A FILE_SAVED message fails the first two tests, fills the
    // parameter at the third, reaches OnFileSaved and is not shown to the base class.
    for (auto const& command : commands) {
        QString parameter;
        if (!ParsingMessage(command.name, message, parameter))
            continue;
        // The lambda refers to local variables, so the handlers must run before Dispatch returns;
        // an asynchronous policy would leave it with dangling references.
        m_handlers->Dispatch([&](PhotoProtocolEventsHandler& handler) { (handler.*command.slot)(parameter); });
        return;
    }
    DefaultProtocol::ParseMessageAndExecCallBack(message);
}

} // namespace Kelvor::PhotoIPC
