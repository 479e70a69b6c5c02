#pragma once

#include <QString>

namespace Kelvor::Brisken {

// A tile that another flow (the album properties) can rename: it takes the name and reports it.
class ITileRenamable {
public:
    virtual ~ITileRenamable() = default;
    virtual void Rename(QString const& name) = 0;
};

} // namespace Kelvor::Brisken
