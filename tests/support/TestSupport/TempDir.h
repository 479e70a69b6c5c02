#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ftw.h>

#include <cstdio>

namespace Kelvor::TestSupport {

// Asks for a folder whose path stays short, for a test that makes a local socket's name in it (107 bytes
// at most): it is made in /tmp where the temporary folder (TMPDIR) has a longer path.
struct ShortPath {};

// A temporary folder removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() { EXPECT_TRUE(m_dir.isValid()); }
    explicit TempDir(ShortPath) : m_dir(ShortTemplate())
    {
        EXPECT_TRUE(m_dir.isValid()) << m_dir.errorString().toStdString();
    }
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
    static QString ShortTemplate()
    {
        QString folder = QDir::tempPath();
        QString const shortest = QStringLiteral("/tmp");
        if (folder.size() > shortest.size() && QFileInfo(shortest).isDir() && QFileInfo(shortest).isWritable())
            folder = shortest;
        QString const name = QCoreApplication::applicationName();
        return QDir(folder).filePath((name.isEmpty() ? QStringLiteral("qt_temp") : name) + QStringLiteral("-XXXXXX"));
    }

    QTemporaryDir m_dir;
};

} // namespace Kelvor::TestSupport
