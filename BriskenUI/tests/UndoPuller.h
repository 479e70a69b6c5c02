#pragma once

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUndo.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

namespace Kelvor::Brisken::Test {

// Pulls the batch undo over the bus, as the workers and the batch operations do.
class UndoPuller : public QObject {
    Q_OBJECT
public:
    UndoPuller()
    {
        registered = Util::ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                                             SIGNAL(getBatchUndo(SP<IUndo>&)), false);
    }

    SP<IUndo> Pull()
    {
        SP<IUndo> undo;
        emit getBatchUndo(undo);
        return undo;
    }

    bool registered = false;

signals:
    void getBatchUndo(SP<IUndo>& undo);
};

} // namespace Kelvor::Brisken::Test
