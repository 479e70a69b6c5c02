#pragma once

#include "BriskenRename/IRenameCallback.h"
#include "BriskenRename/RenameItem.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include "SorventUtil/RenameSettings.h"

#include <QString>

#include <cstddef>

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

// Renames one photo by the rule: resolves a name collision, moves the file without ever replacing
// another one, tells the host and records the rename in the open undo item. True when the file now
// carries its new name. A rule result outside the photo's folder or not a valid name is refused.
// With a journal, the move is recorded there before the file moves.
bool WorkImpl(Ambrel::ISQLTransaction& transaction, RenameItem const& item, Sorvent::RenameSettings const& settings,
              IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal = nullptr);

} // namespace Kelvor::Brisken::Detail
