#pragma once

#include <QMetaType>

#include <cstddef>

namespace Kelvor::Brisken {

class IItemModelGroup;
class IItemModelRow;

// One model row of the tile grid: a group header or a row of tiles.
class IItemModelPreview {
public:
    enum Type : int { Row = 1, Group = 2, WithPlace = 8 };
    using Ptr = IItemModelPreview*;

    virtual ~IItemModelPreview() = default;
    virtual Type GetType() const = 0;
    // Records of the header's group, or tiles of the row.
    virtual std::size_t GetCount() const = 0;
    // The model row of the header that heads this item.
    virtual int GetGroupIndex() const = 0;
    virtual bool CheckType(Type type) const = 0;
    // Both casts throw std::runtime_error when the item is of the other kind.
    virtual IItemModelGroup* GetItemModelGroup() = 0;
    virtual IItemModelGroup const* GetItemModelGroup() const = 0;
    virtual IItemModelRow* GetItemModelRow() = 0;
    virtual IItemModelRow const* GetItemModelRow() const = 0;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelPreview::Type)
Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelPreview::Ptr)
