#pragma once

#include "BriskenInt/UndoStrDataBase.h"

namespace Kelvor::Brisken {

// Path of a file before and after an in-place edit, and the kept copy of the original.
struct UndoStrImageProcessData : UndoStrDataBase<ioPath> {
    UndoStrImageProcessData(int idItem, DataModel const& item, ioPath const& oldPath, ioPath const& newPath,
                            ioPath const& tempPath)
        : UndoStrDataBase(idItem, item, oldPath, newPath), temp_path(tempPath)
    {}

    ioPath temp_path;
};

} // namespace Kelvor::Brisken
