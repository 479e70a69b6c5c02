#pragma once

#include "BriskenInt/DeletedStatus.h"
#include "BriskenInt/UndoStrDataBase.h"

namespace Kelvor::Brisken {

// Deletion status of an item before and after the change.
struct UndoStrDeleteData : UndoStrDataBase<DeletedStatus> {
    UndoStrDeleteData(int idItem, DataModel const& item, DeletedStatus oldStatus, DeletedStatus newStatus)
        : UndoStrDataBase(idItem, item, oldStatus, newStatus)
    {}
};

} // namespace Kelvor::Brisken
