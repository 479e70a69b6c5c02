#pragma once

namespace Kelvor::Brisken {

// An object told by the file watcher that a file it registered changed, vanished or came back.
class IFileWatcherUser {
public:
    virtual ~IFileWatcherUser() = default;
    virtual void OnFileChanged() = 0;
};

} // namespace Kelvor::Brisken
