#pragma once

#include "Lusko/AppManager.h"
#include "Lusko/IPCController.h"

#include "TestSupport/TempDir.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Kelvor::LuskoTests {

// Installs the stand-in editor as "Kelvor Marbleo 5" in a temporary folder and reads its log.
class StandInInstall {
public:
    static constexpr char const* EXECUTABLE_NAME = "Kelvor Marbleo 5";

    StandInInstall()
    {
        m_executable = m_dir.File(EXECUTABLE_NAME);
        EXPECT_TRUE(QFile::copy(BRISKEN_STANDIN_EDITOR_PATH, m_executable));
        // QFile::copy takes over the permissions of the source file, so the mode is set
        // explicitly.
        SetMode(0755);
        m_log = m_dir.File("frames.log");
    }

    void SetMode(mode_t mode) { EXPECT_EQ(::chmod(QFile::encodeName(m_executable).constData(), mode), 0); }

    // The environment that the started editor inherits; set before it is started.
    void SetScript(QStringList const& steps)
    {
        qputenv("BRISKEN_STANDIN_LOG", m_log.toUtf8());
        qputenv("BRISKEN_STANDIN_SCRIPT", steps.join('\n').toUtf8());
    }

    QString Folder() const { return m_dir.Path(); }
    QString Executable() const { return m_executable; }
    QString LogPath() const { return m_log; }

    QStringList LogLines() const
    {
        QFile file(m_log);
        // A log that does not exist yet reads as empty, so WaitLogged may start before the editor
        // has written anything.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    bool Logged(QString const& line) const { return LogLines().contains(line); }

    bool WaitLogged(QString const& line) const
    {
        // qWaitFor keeps processing events while it polls, and gives false after 15 s.
        return QTest::qWaitFor([&] { return Logged(line); }, 15000);
    }

private:
    TestSupport::TempDir m_dir;
    QString m_executable;
    QString m_log;
};

// Lists one installed editor in a given folder.
class FixedAppList : public App::AppManager::GetListAppInfoFunction {
public:
    explicit FixedAppList(QString folder) : m_folder(std::move(folder)) {}
    App::AppManager::AppInfoList operator()(App::AppManager::AppID app,
                                            std::shared_ptr<App::ICustomizationManager> const&) override
    {
        // An empty folder stands for no installed editor.
        if (app != App::AppManager::MARBLEO || m_folder.isEmpty())
            return {};
        Core::Version version;
        version.parts = {5, 0, 0, 0};
        return {{App::ProductAppID("kelvor", "marbleo", version, "marbleo"), m_folder}};
    }

private:
    QString m_folder;
};

} // namespace Kelvor::LuskoTests
