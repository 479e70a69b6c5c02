#pragma once

#include "BriskenRename/RenameItem.h"

#include "DataBase/ISQLTransaction.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Brisken {

// The host of a batch rename. All but RenameDone run on the thread that processes the items.
class IRenameCallback {
public:
    virtual ~IRenameCallback() = default;

    // Opens the transaction in which the host writes the catalogue changes of the batch.
    virtual std::unique_ptr<Ambrel::ISQLTransaction> RenameStart() = 0;
    // For every item whose move was attempted: the item carries its new path; failed is true when the
    // file was not renamed, otherwise the host brings its record in line with the item.
    virtual void RenameProcess(Ambrel::ISQLTransaction& transaction, RenameItem const& item, bool failed) = 0;
    // For the items of a run whose files were moved, in order: a host that brings all their records
    // in line at once returns true; one that throws has written none of them. False (the default):
    // the host is told of them one by one through RenameProcess, as it is after a throw.
    virtual bool RenameProcessRun(Ambrel::ISQLTransaction&, std::vector<RenameItem> const&) { return false; }
    // After the last item: the host commits the transaction.
    virtual void RenameFinish(Ambrel::ISQLTransaction& transaction) = 0;
    // Last, on the thread that called Rename.
    virtual void RenameDone(std::size_t total, std::size_t renamed) = 0;
    // The path the catalogue's row of the photo `id` names now; empty when there is no such row.
    // Asked when a batch that did not end is finished from its journal.
    virtual ioPath RenameRowPath(std::string const& id) = 0;
};

} // namespace Kelvor::Brisken
