#pragma once

#include "BriskenRename/IRenameCallback.h"
#include "BriskenRename/RenameItem.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include "SorventUtil/RenameSettings.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace Kelvor::Brisken {
class RenameJournal;
}

namespace Kelvor::Brisken::Detail {

// Collision candidates tried before an item is given up as not renamed.
constexpr std::size_t MAX_COLLISION_CANDIDATES = 1000;

// True when `name` can be the name of a file in a folder: one component, not empty, not "." or "..",
// no separator or control character (NUL among them), at most NAME_MAX bytes in UTF-8.
bool IsValidFileName(QString const& name);

// Why `candidate` cannot be the new name of the photo at `current`, or a null string when it can:
// it must name a file directly in the same folder, by a valid name, and must not hide a file that
// was not hidden (a name starting with a dot).
QString RefusalOf(ioPath const& candidate, ioPath const& current);

// True when `candidate` names a file directly in the folder of `current`, by a valid name that does
// not hide the file.
bool IsInFolderOf(ioPath const& candidate, ioPath const& current);

// The undo record of a rename: the photo as it was before its file got the new path.
DataModel RecordBefore(RenameItem const& item, ioPath const& newPath);

// One rename of a run: the photo, the name picked for its file, and whether the file now carries it.
struct RenameAttempt {
    RenameItem item;
    ioPath newPath;
    bool moved = false;
};

// Picks the new names of a run of items by the rule, in order, each as if the earlier moves of the
// run were done: resolves name collisions, and leaves out (logged) an item whose name is its own,
// leaves its folder, is not a valid name or finds no free candidate.
std::vector<RenameAttempt> PlanRun(std::vector<RenameItem> const& items, Sorvent::RenameSettings const& settings);

// With a journal, records every move of the run there with one sync, then moves the files without
// ever replacing another one. Throws Exception when the journal cannot be written: no file has moved.
void MoveRun(std::vector<RenameAttempt>& attempts, IFileAccessLocker& locker, RenameJournal* journal);

// Tells the host every attempt (the moved ones in one call where the host takes runs) and records each
// renamed photo in the open undo item; a file whose new name the host cannot take in goes back to its
// old name and counts as not renamed. Returns the
// number of photos renamed.
std::size_t ReportRun(Ambrel::ISQLTransaction& transaction, std::vector<RenameAttempt> const& attempts,
                      IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker);

// The moved files of a run that the host could not be told of go back to their old names.
void MoveBackRun(std::vector<RenameAttempt> const& attempts, IFileAccessLocker& locker);

// Renames a run of photos by the rule: PlanRun, MoveRun and ReportRun in the host's transaction.
// Returns the number renamed; a journal that cannot be written leaves every file of the run alone.
std::size_t WorkRun(Ambrel::ISQLTransaction& transaction, std::vector<RenameItem> const& items,
                    Sorvent::RenameSettings const& settings, IRenameCallback& callback, IUndo& undo,
                    IFileAccessLocker& locker, RenameJournal* journal = nullptr);

} // namespace Kelvor::Brisken::Detail
