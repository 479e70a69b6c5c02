/*
 * Lets a test raise events and add or remove handlers by emitting a signal, with no widget
 * involved. The constructor registers the three signals with the connector under their ids, and a
 * test can read from registered whether that worked before it relies on them.
 */
#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

namespace Kelvor::Brisken::Test {

// Raises events and adds or removes handlers over the bus, as the workspace's widgets do.
class EventEmitter : public QObject {
    Q_OBJECT
public:
    EventEmitter()
    {
        using Util::ObjectsConnector;
        // The chain stops at the first registration that fails, so false may mean that later
        // signals were not registered either. SIGNAL matches by text, so these signatures must
        // follow the declarations below.
        registered = ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                       SIGNAL(notify(BriskenEvent&)), false) &&
                     ObjectsConnector::registerEmitter(IObjectsConnectorID::ADD_BRISKEN_EVENT_HANLDER, this,
                                                       SIGNAL(addBriskenEventHandler(IBriskenEventHandler*)), false) &&
                     ObjectsConnector::registerEmitter(IObjectsConnectorID::DELETE_BRISKEN_EVENT_HANDLER, this,
                                                       SIGNAL(deleteBriskenEventHandler(IBriskenEventHandler*)), false);
    }

    bool registered = false;

signals:
    // Passed by non-const reference, so a receiver called directly can change the event for the
    // emitter to read.
    void notify(BriskenEvent& event);
    void addBriskenEventHandler(IBriskenEventHandler* handler);
    void deleteBriskenEventHandler(IBriskenEventHandler* handler);
};

} // namespace Kelvor::Brisken::Test
