#pragma once

#include <QString>

namespace Kelvor::Brisken {

// A tile that can take a new name for its item and carry out the rename itself.
class ITileRenamable {
public:
    virtual ~ITileRenamable() = default;
    virtual void Rename(QString const& name) = 0;
};

} // namespace Kelvor::Brisken
