#pragma once

#include "TestSupport/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace Kelvor::TestSupport {

// A small disk (tmpfs) mounted over a folder of the test for as long as it lives; Mounted() is false
// where this user may not mount.
class SmallDisk {
public:
    explicit SmallDisk(char const* size = "8m")
    {
        std::string const options = std::string("size=") + size + ",mode=0700";
        m_mounted = ::mount("tmpfs", Native().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        m_error = m_mounted ? 0 : errno;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(Native().constData(), MNT_DETACH);
    }
    SmallDisk(SmallDisk const&) = delete;
    SmallDisk& operator=(SmallDisk const&) = delete;

    bool Mounted() const { return m_mounted; }
    std::string Error() const { return std::strerror(m_error); }
    QString Path() const { return m_folder.Path(); }

    // Fills every byte left with one file; folders can still be made, but no file takes a byte.
    void Fill() const
    {
        std::FILE* file = std::fopen(QFile::encodeName(QDir(Path()).filePath(QStringLiteral("filler"))), "wb");
        ASSERT_NE(file, nullptr);
        char const block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, file) == sizeof block) {
        }
        std::fclose(file);
    }

    // Mounts the disk again read-only; false when the system refuses.
    bool MakeReadOnly() const
    {
        return ::mount(nullptr, Native().constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }

private:
    QByteArray Native() const { return QFile::encodeName(m_folder.Path()); }

    TempDir m_folder{ShortPath{}};
    bool m_mounted = false;
    int m_error = 0;
};

} // namespace Kelvor::TestSupport
