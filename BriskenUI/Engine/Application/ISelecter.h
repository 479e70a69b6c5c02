#pragma once

#include "BriskenInt/DataModel.h"

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The selection of the current tile grid.
class ISelecter {
public:
    virtual ~ISelecter() = default;
    virtual void SelectItems(std::vector<QString> const& ids, bool flag) const = 0;
    virtual void SelectAll() = 0;
    // Unselects everything selected except the items of `keep`.
    virtual void UnselectAll(std::vector<QString> const& keep) = 0;
    virtual int GetSelectedCount() const = 0;
    virtual int GetCount() const = 0;
    // The selected items; with true only those whose files exist.
    virtual DataModels GetSelectedData(bool existingOnly) const = 0;
};

} // namespace Kelvor::Brisken
