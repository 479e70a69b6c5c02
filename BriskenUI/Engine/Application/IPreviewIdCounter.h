#pragma once

#include <QSet>
#include <QString>

namespace Kelvor::Brisken {

// Counts in one pass over the current grid how many of its items have one of the ids; offered by
// models controllers that can do it without a look-up per id.
class IPreviewIdCounter {
public:
    virtual ~IPreviewIdCounter() = default;
    virtual int CountContainedInCurrentModelPreview(QSet<QString> const& ids) = 0;
};

} // namespace Kelvor::Brisken
