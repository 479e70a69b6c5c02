#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Kelvor::TestSupport {

// A temporary folder removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() { EXPECT_TRUE(m_dir.isValid()); }
    QString Path() const { return m_dir.path(); }
    QString File(QString const& name) const { return m_dir.filePath(name); }
    std::string FileUtf8(QString const& name) const { return File(name).toStdString(); }

private:
    QTemporaryDir m_dir;
};

} // namespace Kelvor::TestSupport
