#pragma once

#include "BriskenUI/Model/Item/IItemModelSearch.h"

#include <QString>

namespace Kelvor::Brisken {

// A group header of the search suggestions.
class IItemModelSearchGroup : public virtual IItemModelSearch {
public:
    virtual QString const& GetGroupName() const = 0;
};

} // namespace Kelvor::Brisken
