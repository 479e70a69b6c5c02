/*
 * Lets callers reach the record behind a navigation-tree row, or fill one row from another,
 * without knowing the row's class.
 */
#pragma once

#include "BriskenInt/DataModel.h"

#include <QMetaType>

namespace Kelvor::Brisken {

// One row of a navigation-tree section.
class IItemModelTree {
public:
    using Ptr = IItemModelTree*;

    virtual ~IItemModelTree() = default;
    virtual void InitFrom(IItemModelTree* other) = 0;
    virtual DataModel const* GetData() const = 0;
    virtual DataModel* GetData() = 0;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelTree::Ptr)
