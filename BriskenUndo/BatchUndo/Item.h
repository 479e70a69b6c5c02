#pragma once

#include "BriskenUndo/BatchUndo/Str/IStr.h"

#include "BriskenInt/UndoItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kelvor::Brisken::BatchUndo {

// One step of the undo history: its header and one record per change, in the order they were added.
struct Item {
    explicit Item(UndoItem const& itemHeader) : header(itemHeader) {}

    void ForEach(std::function<void(std::unique_ptr<IStr> const&)> const& call) const;
    // Every record gives up what it keeps on disk; the records stay.
    void Drop();
    // Drops and removes the records of the ids (sorted), then recounts the header.
    void Cleanup(std::vector<std::reference_wrapper<QString const>> const& ids);
    // Sets the header's count anew from the records.
    void Recount();

    UndoItem header;
    std::vector<std::unique_ptr<IStr>> records;
    bool continuation = false;
    // The header row is in the history store (records may follow it one by one).
    bool stored = false;
};

} // namespace Kelvor::Brisken::BatchUndo
