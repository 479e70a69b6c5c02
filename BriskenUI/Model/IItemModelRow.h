#pragma once

#include "BriskenUI/Model/IItemModelPreview.h"
#include "BriskenUI/Model/TileRecord.h"

#include "BriskenInt/DataModel.h"

#include <QMetaType>

#include <cstddef>
#include <vector>

namespace Kelvor::Brisken {

// A row of tiles of the tile grid; the tiles point into the model's group lists, whose records are
// kept compact: a tile's item is made from its record when asked for.
class IItemModelRow : public virtual IItemModelPreview {
public:
    using Ptr = IItemModelRow*;

    virtual DataModel GetData(std::size_t index) const = 0;
    virtual QString GetId(std::size_t index) const = 0;
    virtual ItemType GetItemType(std::size_t index) const = 0;
    virtual bool HasId(std::size_t index, QString const& id) const = 0;
    // The compact record, for looking tiles up by the key of their id.
    virtual TileRecord const& GetRecord(std::size_t index) const = 0;
    // Whether the tile's file is missing (a record without a path is never lost).
    virtual bool IsLost(std::size_t index) const = 0;
    // Overwrites every field of the record behind the tile.
    virtual void SetData(std::size_t index, DataModel const& data) = 0;
    virtual std::vector<bool> const& GetSelectedIndices() const = 0;
    virtual void SetSelectedIndices(std::vector<bool>&& flags) = 0;
    // The model row of the row's group header, when rows before it came or went.
    virtual void SetGroupIndex(int groupIndex) = 0;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelRow::Ptr)
