#pragma once

#include "BriskenInt/DataModel.h"

#include <QString>

namespace Kelvor::Brisken {

// Told after an add in which at least one item was stored as new or brought back from the archive.
class IDataSourceEventHandler {
public:
    virtual ~IDataSourceEventHandler() = default;
    virtual void OnDataToParentAdded(QString const& parentId, DataModels const& added, DataModels const& restored) = 0;
};

} // namespace Kelvor::Brisken
