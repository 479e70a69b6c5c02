#pragma once

#include "BriskenInt/UndoStrDataBase.h"

namespace Kelvor::Brisken {

// Old and new path of a renamed file.
struct UndoStrFileRenameData : UndoStrDataBase<ioPath> {
    UndoStrFileRenameData(int idItem, DataModel const& item, ioPath const& oldPath, ioPath const& newPath)
        : UndoStrDataBase(idItem, item, oldPath, newPath)
    {}
};

} // namespace Kelvor::Brisken
