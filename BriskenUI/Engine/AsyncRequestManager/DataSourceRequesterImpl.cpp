/*
 * Registers each signal of a new emitter with the ObjectsConnector under an id of its own. This
 * happens in the constructor, so the owning requester can emit as soon as it is built.
 */
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequesterImpl.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

DataSourceRequesterImpl::DataSourceRequesterImpl()
{
    using Util::ObjectsConnector;
    // SIGNAL turns its argument into text that Qt matches at run time. A changed parameter list in
    // the header must be repeated here, because the compiler does not notice a difference.
    ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT, this,
                                      SIGNAL(
                                          registerDataSourceRequestChidrenCount(IDataSourceRequester*, const QString&)),
                                      false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_DATASOURCE_REQUEST_DAYS_LEFT, this,
                                      SIGNAL(registerDataSourceRequestDaysLeft(IDataSourceRequester*, const QString&)),
                                      false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF, this,
                                      SIGNAL(registerDataSourceRequestIsChildOf(IDataSourceRequester*, const QString&,
                                                                                const QString&)),
                                      false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::UNREGISTER_DATASOURCE_REQUEST, this,
                                      SIGNAL(unregisterDataSourceRequest(IDataSourceRequester*)), false);
}

} // namespace Kelvor::Brisken
