#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ftw.h>

#include <cstdio>

namespace Kelvor::TestSupport {

// A temporary folder removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() { EXPECT_TRUE(m_dir.isValid()); }
    // Removed through the file system's own bytes first: Qt cannot name, and so cannot remove, a file
    // whose name is not in the locale's encoding, and would leave it and its folders behind.
    ~TempDir()
    {
        if (!m_dir.isValid())
            return;
        nftw(
            QFile::encodeName(m_dir.path()).constData(),
            [](char const* path, struct stat const*, int, FTW*) {
                std::remove(path);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    }
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;
    QString Path() const { return m_dir.path(); }
    QString File(QString const& name) const { return m_dir.filePath(name); }
    std::string FileUtf8(QString const& name) const { return File(name).toStdString(); }

private:
    QTemporaryDir m_dir;
};

} // namespace Kelvor::TestSupport
