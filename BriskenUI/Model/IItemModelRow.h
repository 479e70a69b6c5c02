#pragma once

#include "BriskenUI/Model/IItemModelPreview.h"

#include "BriskenInt/DataModel.h"

#include <QMetaType>

#include <cstddef>
#include <vector>

namespace Kelvor::Brisken {

// A row of tiles of the tile grid; the tiles point into the model's group lists.
class IItemModelRow : public virtual IItemModelPreview {
public:
    using Ptr = IItemModelRow*;

    virtual std::vector<DataModel*> const& GetAllData() const = 0;
    virtual DataModel const* GetData(std::size_t index) const = 0;
    virtual DataModel* GetData(std::size_t index) = 0;
    // Overwrites every field of the record behind the tile.
    virtual void SetData(std::size_t index, DataModel const& data) = 0;
    virtual std::vector<bool> const& GetSelectedIndices() const = 0;
    virtual void SetSelectedIndices(std::vector<bool>&& flags) = 0;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelRow::Ptr)
