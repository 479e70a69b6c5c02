#pragma once

#include <QString>

namespace Kelvor::Brisken {

// One row of a tag list: a tag (type 0) or the row that creates one (type 1).
class ITagListItem {
public:
    virtual ~ITagListItem() = default;
    virtual int GetType() const = 0;
    virtual QString const& GetName() const = 0;
    virtual QString const& GetId() const = 0;
};

} // namespace Kelvor::Brisken
