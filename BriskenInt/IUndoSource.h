#pragma once

#include "BriskenInt/UndoItem.h"
#include "BriskenInt/UndoStrDataRenameData.h"
#include "BriskenInt/UndoStrDeleteData.h"
#include "BriskenInt/UndoStrFileRenameData.h"
#include "BriskenInt/UndoStrImageProcessData.h"

#include "DataBase/ISQLTransaction.h"

#include "Velmora/ioPath.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Brisken {

// The persistent history of the batch undo: one position, the step headers and their records.
// Header-only, so that the batch undo can hold it without linking the data-source library.
class IUndoSource {
public:
    // A named transaction on the catalogue (or a share of the open one) that later writes join.
    virtual std::unique_ptr<Ambrel::ISQLTransaction> Start(std::string const& name) = 0;
    // Stores `index` as the position and removes every step numbered `index` or more.
    virtual void ClearItemsFrom(unsigned long index) = 0;
    virtual void SetCurrentIndex(unsigned long index) = 0;
    // Each inserts or replaces the given rows; the vector is left empty.
    virtual void SetItem(std::vector<UndoItem>&& items) = 0;
    virtual void SetItem(std::vector<UndoStrDataRenameData>&& records) = 0;
    virtual void SetItem(std::vector<UndoStrDeleteData>&& records) = 0;
    virtual void SetItem(std::vector<UndoStrFileRenameData>&& records) = 0;
    virtual void SetItem(std::vector<UndoStrImageProcessData>&& records) = 0;
    virtual unsigned long GetCurrentIndex() const = 0;
    // Headers read back carry a count of 0.
    virtual std::vector<UndoItem> GetItems() const = 0;
    // Records read back carry the item as the catalogue holds it now; records of removed items are gone.
    virtual std::vector<UndoStrDataRenameData> GetStrDataRename() const = 0;
    virtual std::vector<UndoStrDeleteData> GetStrDelete() const = 0;
    virtual std::vector<UndoStrFileRenameData> GetStrFileRename() const = 0;
    virtual std::vector<UndoStrImageProcessData> GetStrImageProcess() const = 0;
    // The folders that photos were added from.
    virtual std::vector<ioPath> GetAllFolders() const = 0;
    virtual ~IUndoSource() = default;
};

} // namespace Kelvor::Brisken
