#pragma once

#include "BriskenInt/IFileAccessLocker.h"

namespace Kelvor::Brisken {

// Holds a file's lock for the guard's scope; the locker must outlive the guard.
class FileAccessLockerGuard {
public:
    FileAccessLockerGuard(IFileAccessLocker& locker, ioPath const& path) : m_locker(locker), m_path(path)
    {
        m_locker.Lock(m_path);
    }
    ~FileAccessLockerGuard() { m_locker.Unlock(m_path); }
    FileAccessLockerGuard(FileAccessLockerGuard const&) = delete;
    FileAccessLockerGuard& operator=(FileAccessLockerGuard const&) = delete;

private:
    IFileAccessLocker& m_locker;
    ioPath m_path;
};

} // namespace Kelvor::Brisken
