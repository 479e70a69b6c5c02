#pragma once

#include "BriskenInt/UndoStrDataBase.h"

namespace Kelvor::Brisken {

// Old and new name of a renamed item.
struct UndoStrDataRenameData : UndoStrDataBase<QString> {
    UndoStrDataRenameData(int idItem, DataModel const& item, QString const& oldName, QString const& newName)
        : UndoStrDataBase(idItem, item, oldName, newName)
    {}
};

} // namespace Kelvor::Brisken
