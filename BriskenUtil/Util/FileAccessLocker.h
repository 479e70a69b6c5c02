#pragma once

#include "BriskenInt/IFileAccessLocker.h"

#include <memory>

namespace Kelvor::Brisken {

// The file locker. Locks are keyed by the file's canonical path, so two spellings of one file
// (relative, with "..", through a symbolic link) share one lock.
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
