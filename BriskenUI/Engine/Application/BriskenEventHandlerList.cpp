/*
 * Connects the workspace bus to a list of handlers. Three slots are registered under connector
 * ids: one passes an event on, the others add and remove handlers. All of them forward to Impl,
 * which keeps the handler list out of the header.
 */
#include "BriskenUI/Engine/Application/BriskenEventHandlerList.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Velmora/EventHandlerList.h"

namespace Kelvor::Brisken {

class BriskenEventHandlerList::Impl : public Core::EventHandlerList<IBriskenEventHandler, Core::SyncExecutePolicy> {
public:
    void Notify(BriskenEvent& event) const
    {
        // The event goes by reference, so what one handler writes into the payload is seen by the
        // next and finally by the raiser.
        PerformForEachEventHandler([&event](IBriskenEventHandler& handler) { handler.HandleBriskenEvent(event); });
    }
};

BriskenEventHandlerList::BriskenEventHandlerList(QObject* parent) : QObject(parent), m_impl(std::make_unique<Impl>())
{
    using Util::ObjectsConnector;
    // SLOT turns the signature into text that is matched at run time, so a renamed slot or
    // parameter type must be changed here too.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this, SLOT(OnNotify(BriskenEvent&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::ADD_BRISKEN_EVENT_HANLDER, this,
                                       SLOT(AddHandler(IBriskenEventHandler*)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::DELETE_BRISKEN_EVENT_HANDLER, this,
                                       SLOT(DeleteHandler(IBriskenEventHandler*)), false);
}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
BriskenEventHandlerList::~BriskenEventHandlerList() = default;

void BriskenEventHandlerList::OnNotify(BriskenEvent& event)
{
    m_impl->Notify(event);
}

void BriskenEventHandlerList::AddHandler(IBriskenEventHandler* handler)
{
    m_impl->RegisterEventHandler(handler);
}

void BriskenEventHandlerList::DeleteHandler(IBriskenEventHandler* handler)
{
    m_impl->UnregisterEventHandler(handler);
}

} // namespace Kelvor::Brisken
