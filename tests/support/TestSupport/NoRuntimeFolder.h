#pragma once

#include "TestSupport/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <utility>
#include <vector>

namespace Kelvor::TestSupport {

// Runs with XDG_RUNTIME_DIR unset and the temporary and cache folders in folders of the test, put
// back as they were when it goes.
class NoRuntimeFolder {
public:
    NoRuntimeFolder()
    {
        for (char const* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"})
            m_saved.emplace_back(name, qgetenv(name));
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temp.Path().toUtf8());
        qputenv("XDG_CACHE_HOME", cache.Path().toUtf8());
    }
    ~NoRuntimeFolder()
    {
        for (auto const& [name, value] : m_saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    NoRuntimeFolder(NoRuntimeFolder const&) = delete;
    NoRuntimeFolder& operator=(NoRuntimeFolder const&) = delete;

    // A folder of `name` in the temporary folder, owned by another user; false where this user
    // cannot give a folder away.
    bool OthersFolder(QString const& name) const
    {
        QString const folder = QDir(temp.Path()).filePath(name);
        return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0;
    }

    TestSupport::TempDir temp{ShortPath{}};
    TestSupport::TempDir cache{ShortPath{}};

private:
    std::vector<std::pair<char const*, QByteArray>> m_saved;
};

} // namespace Kelvor::TestSupport
