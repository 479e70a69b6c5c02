#pragma once

#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace Kelvor::Brisken::Testing {

// An X server of the test's own, without a window manager, on a display it picks itself.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        QString const program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return;
        // -displayfd 1: the server writes the display number it took to its standard output.
        m_server.start(program, {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(10000))
            return;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            m_display = ":" + QString::fromLatin1(number.trimmed());
    }

    ~VirtualDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }

    QString const& Name() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// One run of the driver in a real window on a display of its own, with empty data, settings and
// runtime folders and an empty photo folder given after the mode; `started` is false when Xvfb is
// missing.
struct WindowRun {
    bool started = false;
    DriverRun run;
};

inline WindowRun RunInRealWindow(QString const& mode)
{
    VirtualDisplay display;
    if (display.Name().isEmpty())
        return {};
    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
    TestSupport::TempDir photos;
    return {true, DriverRun::Of({mode, photos.Path()}, data.Path(), config.Path(), runtime.Path(), display.Name())};
}

} // namespace Kelvor::Brisken::Testing
