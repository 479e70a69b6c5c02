#pragma once

#include "BriskenUI/Model/Item/IItemModelSearch.h"

namespace Kelvor::Brisken {

// The single row shown when a search matches nothing.
class ItemModelSearchEmpty : public virtual IItemModelSearch {
public:
    Type GetType() const override { return Empty; }
    IItemModelSearchGroup* GetItemModelSearchGroup() override;
    IItemModelSearchGroup const* GetItemModelSearchGroup() const override;
    IItemModelSearchRecord* GetItemModelSearchRecord() override;
    IItemModelSearchRecord const* GetItemModelSearchRecord() const override;
};

} // namespace Kelvor::Brisken
