/*
 * Holds the title of one suggestion header and answers the casts to a group with itself.
 */
#pragma once

#include "BriskenUI/Model/Item/IItemModelSearchGroup.h"

namespace Kelvor::Brisken {

// A group header titled with the name its records share.
class ItemModelSearchGroup : public IItemModelSearchGroup {
public:
    explicit ItemModelSearchGroup(QString const& name);

    Type GetType() const override { return Group; }
    // The common interface is a virtual base, from which static_cast can't go down; this virtual
    // call does it without dynamic_cast.
    IItemModelSearchGroup* GetItemModelSearchGroup() override { return this; }
    IItemModelSearchGroup const* GetItemModelSearchGroup() const override { return this; }
    IItemModelSearchRecord* GetItemModelSearchRecord() override;
    IItemModelSearchRecord const* GetItemModelSearchRecord() const override;
    QString const& GetGroupName() const override { return m_name; }

private:
    QString m_name;
};

} // namespace Kelvor::Brisken
