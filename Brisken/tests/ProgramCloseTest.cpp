/*
 * Starts a driver program that imports photos, waits until it prints that it is closing its
 * window, and measures how long the process takes to end. The marker arrives on standard output,
 * which the test collects piece by piece. A driver still running after the limit is killed before
 * the checks report it.
 */
#include "TestSupport/TempDir.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

constexpr int PHOTOS = 2000;
constexpr int END_WITHIN_MS = 5000;

// The driven program offscreen imports 2000 photos and its main window is closed while the import,
// its notices and tips are still at work: the process ends by itself, with 0, within 5 s.
TEST(ProgramCloseTest, ClosingTheWindowDuringALargeImportEndsTheProgram)
{
    Kelvor::TestSupport::TempDir data;
    Kelvor::TestSupport::TempDir config;
    Kelvor::TestSupport::TempDir runtime;
    Kelvor::TestSupport::TempDir photos;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BRISKEN_DATA_DIR", data.Path());
    env.insert("BRISKEN_CONFIG_DIR", config.Path());
    env.insert("XDG_RUNTIME_DIR", runtime.Path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GLOG_minloglevel", "2");
    env.remove("BRISKEN_SCREENSHOT_DIR");
    QProcess driver;
    driver.setProcessEnvironment(env);
    // Errors go straight to the test's own error stream, which leaves standard output to the
    // marker.
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(BRISKEN_DRIVER_PATH), {"close-in-import", photos.Path(), QString::number(PHOTOS)});
    ASSERT_TRUE(driver.waitForStarted(10000));

    QByteArray output;
    QDeadlineTimer const deadline(90000);
    // Ends on the marker, on the driver's end or after 90 s. The output is accumulated, so a
    // marker split over two reads is still found.
    while (!output.contains("CLOSING") && driver.state() == QProcess::Running && !deadline.hasExpired()) {
        driver.waitForReadyRead(1000);
        output += driver.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("CLOSING")) << output.toStdString();
    // The time runs from the moment the marker is read.
    QElapsedTimer closing;
    closing.start();
    bool const ended = driver.waitForFinished(END_WITHIN_MS);
    qint64 const took = closing.elapsed();
    output += driver.readAllStandardOutput();
    if (!ended) {
        driver.kill();
        driver.waitForFinished(5000);
    }
    // Printed before the checks, so that the measured time also appears when the test fails.
    std::printf("[ MEASURE  ] closed during an import of %d photos; the process ended %lld ms later\n", PHOTOS,
                static_cast<long long>(took));
    ASSERT_TRUE(ended) << "still running " << END_WITHIN_MS << " ms after the close\n" << output.toStdString();
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(driver.exitCode(), 0) << output.toStdString();
}

} // namespace
