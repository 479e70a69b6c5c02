#pragma once

#include <QMetaType>

namespace Kelvor::Brisken {

class IItemModelSearchGroup;
class IItemModelSearchRecord;

// One row of the search suggestions; the casts throw when the row is of another kind.
class IItemModelSearch {
public:
    enum Type : int { Empty = 0, Record = 1, Group = 2 };

    virtual ~IItemModelSearch() = default;
    virtual Type GetType() const = 0;
    virtual IItemModelSearchGroup* GetItemModelSearchGroup() = 0;
    virtual IItemModelSearchGroup const* GetItemModelSearchGroup() const = 0;
    virtual IItemModelSearchRecord* GetItemModelSearchRecord() = 0;
    virtual IItemModelSearchRecord const* GetItemModelSearchRecord() const = 0;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelSearch::Type)
