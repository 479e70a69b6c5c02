#pragma once

#include "BriskenInt/DataModel.h"

namespace Kelvor::Brisken {

// What the single-photo bar knows of the viewer's list: the shown photo and all of them.
class SingleManipulationWidgetDataProvider {
public:
    virtual ~SingleManipulationWidgetDataProvider() = default;
    virtual DataModel GetCurrentData() const = 0;
    virtual DataModels GetAllData() const = 0;
    virtual void SetData(DataModel const& data) = 0;
};

} // namespace Kelvor::Brisken
