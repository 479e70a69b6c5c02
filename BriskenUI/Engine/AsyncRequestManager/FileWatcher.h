#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace Kelvor::Brisken {

// The process's one watcher of catalogue files, on the GUI thread. Paths get a kernel watch up to a
// limit; paths beyond it, paths the kernel refuses and missing files are polled by one timer.
class FileWatcher final : public IFileWatcher {
public:
    struct Options {
        // Kernel watches at most; 0 takes DefaultWatchLimit().
        std::size_t watchLimit = 0;
        std::chrono::milliseconds pollInterval{1000};
    };

    static std::unique_ptr<FileWatcher> Create();
    static std::unique_ptr<FileWatcher> Create(Options const& options);
    // A quarter of the user's inotify watches (/proc/sys/fs/inotify/max_user_watches), the rest being
    // left to other programs; 2048 when the limit cannot be read.
    static std::size_t DefaultWatchLimit();

    ~FileWatcher() override;

    void Register(ioPath const& path, IFileWatcherUser* user) override;
    void Unregister(ioPath const& path, IFileWatcherUser* user) override;
    IFileAccessLocker& GetFileLocker() const override;

    // How many paths hold a kernel watch and how many are polled while their file exists.
    std::size_t WatchedCount() const;
    std::size_t PolledCount() const;

private:
    explicit FileWatcher(Options const& options);
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
