#pragma once

#include "BriskenRename/IRenameCallback.h"
#include "BriskenRename/RenameItem.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include "SorventUtil/RenameSettings.h"

#include <QString>

#include <cstddef>

namespace Kelvor::Brisken::Detail {

// Collision candidates tried before an item is given up as not renamed.
constexpr std::size_t MAX_COLLISION_CANDIDATES = 1000;

// True when `name` can be the name of a file in a folder: one component, not empty, not "." or "..",
// no separator or control character, at most NAME_MAX bytes in UTF-8.
bool IsValidFileName(QString const& name);

// True when `candidate` names a file directly in the folder of `current`, by a valid name.
bool IsInFolderOf(ioPath const& candidate, ioPath const& current);

// Renames one photo by the rule: resolves a name collision, moves the file without ever replacing
// another one, tells the host and records the rename in the open undo item. True when the file now
// carries its new name. A rule result outside the photo's folder or not a valid name is refused.
bool WorkImpl(Ambrel::ISQLTransaction& transaction, RenameItem const& item, Sorvent::RenameSettings const& settings,
              IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker);

} // namespace Kelvor::Brisken::Detail
