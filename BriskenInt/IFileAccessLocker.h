#pragma once

#include "Velmora/RefCount.h"
#include "Velmora/ioPath.h"

namespace Kelvor::Brisken {

// A process-wide lock per file: threads that change a file take its lock for the change.
class IFileAccessLocker : public virtual IRefCountable {
public:
    // Blocks until this thread holds the file's lock, then waits (about half a second at most) until
    // the file opens for reading. Never throws for a file that cannot be opened.
    virtual void Lock(ioPath const& path) = 0;
    // Releases the lock this thread took with Lock for the same path.
    virtual void Unlock(ioPath const& path) = 0;
};

} // namespace Kelvor::Brisken
