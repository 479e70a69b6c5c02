#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <iterator>
#include <map>
#include <string>

namespace Kelvor::Brisken::Testing {

// One run of the driven program (BriskenDriver) offscreen on folders of the test's own: its exit code,
// everything it printed and the "KEY value" lines of its standard output.
struct DriverRun {
#ifdef __SANITIZE_ADDRESS__
    static constexpr int WaitMilliseconds = 450000;
#else
    static constexpr int WaitMilliseconds = 90000;
#endif
    int exitCode = -1;
    std::multimap<QString, QString> said;
    std::string output;

    QString Last(QString const& key) const
    {
        auto const range = said.equal_range(key);
        return range.first == range.second ? QString() : std::prev(range.second)->second;
    }
    QString First(QString const& key) const
    {
        auto const found = said.find(key);
        return found == said.end() ? QString() : found->second;
    }

    // Runs the driver to its end (90 s at most, five times that in the sanitizer build, whose walks of
    // a real window take the slow unwinder's stacks on every allocation) with the given data, settings
    // and runtime folders. `display` names an X display to run on instead of offscreen.
    static DriverRun Of(QStringList const& arguments, QString const& dataDir, QString const& configDir,
                        QString const& runtimeDir, QString const& display = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRISKEN_DATA_DIR", dataDir);
        env.insert("BRISKEN_CONFIG_DIR", configDir);
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("GLOG_minloglevel", "2");
        env.remove("BRISKEN_SCREENSHOT_DIR");
        if (!display.isEmpty()) {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", display);
            // No session bus: without an address, libdbus forks dbus-launch from Qt's D-Bus thread, and in
            // the sanitizer build a child forked while another thread holds the sanitizer's allocator lock
            // spins forever before it can exec. An address that answers nothing makes it give up instead.
            env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimeDir + "/no-session-bus");
        }
        QProcess driver;
        driver.setProcessEnvironment(env);
        driver.start(QStringLiteral(BRISKEN_DRIVER_PATH), arguments);
        if (!driver.waitForFinished(WaitMilliseconds)) {
            driver.kill();
            driver.waitForFinished();
        }
        DriverRun run;
        QByteArray const out = driver.readAllStandardOutput();
        run.output = out.toStdString() + driver.readAllStandardError().toStdString();
        run.exitCode = driver.exitStatus() == QProcess::NormalExit ? driver.exitCode() : -1;
        for (QByteArray const& line : out.split('\n')) {
            int const space = line.indexOf(' ');
            if (space > 0)
                run.said.emplace(QString::fromUtf8(line.left(space)), QString::fromUtf8(line.mid(space + 1)));
        }
        return run;
    }
};

} // namespace Kelvor::Brisken::Testing
