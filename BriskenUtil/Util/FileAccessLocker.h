#pragma once

#include "BriskenInt/IFileAccessLocker.h"

#include <memory>

namespace Kelvor::Brisken {

// The file locker. Locks of existing files are keyed by device and inode, so every name of one file
// (relative, with "..", through a symbolic link, a hard link) shares one lock; a missing file is
// keyed by its canonical path. An Unlock of a path the thread does not hold is logged and ignored.
class FileAccessLocker final : public IFileAccessLocker {
public:
    static SP<IFileAccessLocker> Create();
    ~FileAccessLocker() override;

    void AddRef() const override;
    long GetRefCount() const override;
    void Release() const override;

    void Lock(ioPath const& path) override;
    void Unlock(ioPath const& path) override;

private:
    FileAccessLocker();
    RefCountImpl m_refCount;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
