#pragma once

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenUtil/Util/ExceptionRename.h"

#include <functional>

namespace Kelvor::Util {

enum class RenameMode {
    NoReplace, // an existing target is never replaced: the rename fails instead
    Replace, // the target is replaced, as the file system's rename does
};

// Renames `from` to `to` holding the lock of `from`, retrying up to 20 times 50 ms apart.
// Throws ExceptionRename ("Cannot rename <from> to <to>", with the system's reason when it gave one)
// when it does not succeed. Errors that no retry mends (a name too long, another file system, a
// missing source or folder, no permission) fail at the first attempt; an existing
// target under RenameMode::NoReplace fails at once.
void Rename(Brisken::IFileAccessLocker& locker, ioPath const& from, ioPath const& to,
            RenameMode mode = RenameMode::NoReplace);

// True when both paths name one file (one device and inode) or two files of the same bytes.
bool SameFileContent(ioPath const& a, ioPath const& b);

// Test seam: called before every attempt; returning false makes that attempt fail.
void SetRenameAttemptHook(std::function<bool(ioPath const& from, ioPath const& to)> hook);

} // namespace Kelvor::Util
