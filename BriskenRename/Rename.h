#pragma once

#include "BriskenRename/IRenameCallback.h"
#include "BriskenRename/RenameItem.h"
#include "BriskenRename/RenameJournal.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include "SorventUtil/RenameSettings.h"

#include <QWidget>

#include <cstddef>
#include <vector>

namespace Kelvor::Brisken {

// Batches of up to this many items run on the calling thread; larger ones on the worker.
constexpr std::size_t RENAME_DIRECT_LIMIT = 500;
// Photos renamed together: their moves are made durable in the journal with one sync before the
// first of their files moves, and the worker writes their rows in one short transaction.
constexpr std::size_t RENAME_RUN = 125;

// Renames the photos by the rule as one undo step. Call on the GUI thread. Up to RENAME_DIRECT_LIMIT
// items the batch is complete on return; larger batches run on the "Rename manager" thread with a
// progress bar (a child of parent) that the user can stop (the run in progress completes), and end
// later with RenameDone on the GUI thread. The callback, the undo journal, the locker and the rename
// journal must live until RenameDone. With a rename journal every move is recorded there before the
// file moves, so that RecoverRename can finish a batch that a kill cut short; a journal that cannot be
// written stops the batch before any file moves (Exception).
void Rename(QWidget* parent, std::vector<RenameItem>&& items, Sorvent::RenameSettings const& settings,
            IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal = nullptr);

// True while a batch runs on the worker, on the GUI thread until just before its RenameDone. Its
// undo step is open meanwhile, so undo, redo and other batch steps must wait for the end.
bool IsRenameRunning();

} // namespace Kelvor::Brisken
