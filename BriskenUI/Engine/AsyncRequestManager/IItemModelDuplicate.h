#pragma once

#include "Velmora/ioPath.h"

#include <QString>

namespace Kelvor::Brisken {

// One photo of a duplicate group.
class IItemModelDuplicate {
public:
    virtual ~IItemModelDuplicate() = default;
    virtual QString const& GetId() const = 0;
    virtual void SetId(QString const& id) = 0;
    virtual ioPath const& GetPath() const = 0;
    virtual void SetPath(ioPath const& path) = 0;
};

} // namespace Kelvor::Brisken
