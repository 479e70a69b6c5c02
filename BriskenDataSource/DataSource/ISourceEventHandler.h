#pragma once

#include "BriskenDataSource/DataSource/IDataSourceCheckHandler.h"
#include "BriskenDataSource/DataSource/IDataSourceEventHandler.h"
#include "BriskenDataSource/DataSource/IPreviewSourceEventHandler.h"

namespace Kelvor::Brisken {

// The application's callbacks from the catalogue sources; each source gets the part it calls.
class ISourceEventHandler : public IDataSourceEventHandler,
                            public IDataSourceCheckHandler,
                            public IPreviewSourceEventHandler {};

} // namespace Kelvor::Brisken
