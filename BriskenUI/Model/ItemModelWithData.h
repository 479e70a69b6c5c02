#pragma once

#include "BriskenUI/Model/IItemModelTree.h"

namespace Kelvor::Brisken {

// A tree row that points at a record it does not own.
class ItemModelWithData : public IItemModelTree {
public:
    explicit ItemModelWithData(DataModel* data = nullptr) : m_data(data) {}
    DataModel const* GetData() const override { return m_data; }
    DataModel* GetData() override { return m_data; }

protected:
    DataModel* m_data;
};

} // namespace Kelvor::Brisken
