#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include <memory>

namespace Kelvor::Brisken {

// Holds the result file of an edit until the edit is committed with Process (registering it with the
// batch undo), kept with Clear, or dropped: a holder destroyed without either deletes the result.
class UndoFileHolder {
public:
    UndoFileHolder(IUndo* undo, IFileAccessLocker& locker, DataModel const& item, ioPath const& result, bool saveAsNew);
    UndoFileHolder(UndoFileHolder&& other) noexcept;
    // Takes over the other's item, result and flag; keeps its own undo service and locker.
    UndoFileHolder& operator=(UndoFileHolder&& other) noexcept;
    UndoFileHolder(UndoFileHolder const&) = delete;
    UndoFileHolder& operator=(UndoFileHolder const&) = delete;
    ~UndoFileHolder();

    // Makes the result the item's file. On failure the holder is left as it was, the item's original
    // file is back in its place and the undo service holds no record of the edit.
    void Process();
    void Clear();
    bool IsEmpty() const;
    DataModel const& GetData() const;
    // The path the item has once Process put the result in place: the path its undo record is given.
    ioPath RecordedPath() const;

    // Where the original of a photo waits while the photo is replaced.
    static ioPath GetKeepPath(ioPath const& photo);

private:
    void ReplaceItemFile();
    void WithdrawEdit();

    IUndo* m_undo;
    IFileAccessLocker& m_locker;
    std::unique_ptr<DataModel> m_item;
    ioPath m_result;
    bool m_saveAsNew;
};

} // namespace Kelvor::Brisken
