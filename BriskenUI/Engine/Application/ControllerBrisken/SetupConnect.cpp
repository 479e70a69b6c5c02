/*
 * Registers the controller on the named signal bus as receiver of GET_BATCH_UNDO, so that such
 * requests reach OnGetUndo with a reference to an undo pointer.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

void ControllerBrisken::SetupConnect()
{
    Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                             SLOT(OnGetUndo(SP<IUndo>&)), false);
}

} // namespace Kelvor::Brisken
