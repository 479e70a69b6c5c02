#pragma once

#include "Velmora/ioPath.h"

namespace Kelvor::Brisken {

class IFileAccessLocker;
class IFileWatcherUser;

// The application's watcher of the catalogue's files.
class IFileWatcher {
public:
    virtual ~IFileWatcher() = default;
    virtual void Register(ioPath const& path, IFileWatcherUser* user) = 0;
    virtual void Unregister(ioPath const& path, IFileWatcherUser* user) = 0;
    // The process-wide file lock, shared with the workers and the batch operations.
    virtual IFileAccessLocker& GetFileLocker() const = 0;
};

} // namespace Kelvor::Brisken
