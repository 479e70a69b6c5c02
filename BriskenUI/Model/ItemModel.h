#pragma once

#include "BriskenUI/Model/ItemModelWithData.h"

namespace Kelvor::Brisken {

// The row of a navigation-tree section.
class ItemModel : public ItemModelWithData {
public:
    ItemModel() = default;
    explicit ItemModel(DataModel* data) : ItemModelWithData(data) {}

    // Takes over the record of another row of this kind.
    void InitFrom(IItemModelTree* other) override
    {
        if (auto* item = dynamic_cast<ItemModel*>(other))
            m_data = item->m_data;
    }
};

} // namespace Kelvor::Brisken
