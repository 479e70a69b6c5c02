/*
 * Adds the search result to a suggestion row, to be read or replaced as a whole.
 */
#pragma once

#include "BriskenUI/Model/Item/IItemModelSearch.h"

#include "BriskenInt/SearchInfoRecord.h"

namespace Kelvor::Brisken {

// One search result.
class IItemModelSearchRecord : public virtual IItemModelSearch {
public:
    virtual SearchInfoRecord GetSearchInfoRecord() const = 0;
    virtual void SetSearchInfoRecord(SearchInfoRecord const& record) = 0;
};

} // namespace Kelvor::Brisken
