#pragma once

#include "BriskenInt/IUndo.h"
#include "BriskenInt/ItemType.h"

#include <cstddef>

namespace Kelvor::Brisken {

// Header of one undo step; count is not stored and is recounted from the step's records.
struct UndoItem {
    UndoItem() = default;
    UndoItem(int id, IUndo::Action action, IUndo::Target target, unsigned long count)
        : id(id), action(action), target(target), count(count)
    {}

    // True when the item kind belongs to the step's target.
    bool IsSameTarget(ItemType type) const;

    int id = 0;
    IUndo::Action action = IUndo::Action::Add;
    IUndo::Target target = IUndo::Target::None;
    std::size_t count = 0;
};

} // namespace Kelvor::Brisken
