#pragma once

// Whole files read and written by tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

namespace Kelvor::TestSupport {

inline QByteArray ReadAll(QString const& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteAll(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Gives the file a name made of the file system's own bytes, in its folder (a name that is not valid
// UTF-8, which no QString can hold); returns the path as Qt decodes it, with replacement characters.
inline QString RenameToBytes(QString const& path, QByteArray const& name)
{
    QByteArray const from = QFile::encodeName(path);
    QByteArray const to = from.left(from.lastIndexOf('/') + 1) + name;
    EXPECT_EQ(std::rename(from.constData(), to.constData()), 0) << path.toStdString();
    return QFile::decodeName(to);
}

} // namespace Kelvor::TestSupport
