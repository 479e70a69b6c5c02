#pragma once

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Kelvor::BriskenTests {

// Temporary configuration and applications folders, where the stand-in editor is installed as an
// installed editor would be: its executable, a preference file and a desktop entry.
class EditorInstall {
public:
    EditorInstall() : m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        QDir().mkpath(ConfigFolder());
        QDir().mkpath(ApplicationsFolder());
        qputenv("XDG_CONFIG_HOME", ConfigFolder().toUtf8());
        qputenv("XDG_DATA_HOME", m_root.File("data").toUtf8());
        qputenv("BRISKEN_STANDIN_LOG", LogPath().toUtf8());
    }

    ~EditorInstall()
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
    }

    QString ConfigFolder() const { return m_root.File("config"); }
    QString ApplicationsFolder() const { return m_root.File("data/applications"); }
    QString LogPath() const { return m_root.File("editor.log"); }

    // Copies the stand-in to <folder>/Kelvor Marbleo <major>; returns the folder.
    QString InstallExecutable(QString const& name, int major, mode_t mode = 0755)
    {
        QString const folder = m_root.File(name);
        QDir().mkpath(folder);
        QString const executable = QDir(folder).filePath(QStringLiteral("Kelvor Marbleo %1").arg(major));
        EXPECT_TRUE(QFile::copy(BRISKEN_STANDIN_EDITOR_PATH, executable));
        EXPECT_EQ(::chmod(QFile::encodeName(executable).constData(), mode), 0);
        return folder;
    }

    void WritePreferenceFile(QString const& fileName, QString const& folder, QString const& version)
    {
        QSettings settings(QDir(ConfigFolder()).filePath(fileName), QSettings::IniFormat);
        settings.setValue("Path", folder);
        settings.setValue("AppVersion", version);
    }

    void WriteDesktopEntry(QString const& fileName, QString const& folder, QString const& version)
    {
        QFile file(QDir(ApplicationsFolder()).filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Kelvor Marbleo\nPath=%1\n"
                                  "X-Kelvor-Version=%2\n")
                       .arg(folder, version)
                       .toUtf8());
    }

    void SetScript(QStringList const& steps) { qputenv("BRISKEN_STANDIN_SCRIPT", steps.join('\n').toUtf8()); }

    QStringList LogLines() const
    {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The frames the editor received, in order.
    QStringList Frames() const
    {
        QStringList frames;
        for (auto const& line : LogLines())
            if (line.startsWith("FRAME\t"))
                frames << line.mid(6);
        return frames;
    }

    bool WaitLogged(QString const& line) const
    {
        return QTest::qWaitFor([&] { return LogLines().contains(line); }, 15000);
    }

private:
    TestSupport::TempDir m_root;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};

} // namespace Kelvor::BriskenTests
