#pragma once

#include "BriskenInt/DataModel.h"

#include <QString>

#include <vector>

namespace Kelvor::Brisken::BatchUndo {

class IVisitorStr;

// One change of one catalogue item within an undo step. It holds the item's current state (new) and
// the state the next application gives it (old); applying moves the item to old and swaps the pair,
// so undo and redo are the same operation.
class IStr {
public:
    virtual ~IStr() = default;
    // The catalogue id of the item the record concerns.
    virtual QString const& GetId() const = 0;
    virtual void Accept(IVisitorStr& visitor) = 0;
    // Gives up what the record keeps on disk; harmless when repeated.
    virtual void Drop() = 0;
    // Appends the catalogue items the record touches, as they are now.
    virtual void UpdateData(std::vector<DataModel>& items) const = 0;
    // A null text when the record can be applied now, else the reason why not.
    virtual QString CheckDo() const = 0;
};

} // namespace Kelvor::Brisken::BatchUndo
