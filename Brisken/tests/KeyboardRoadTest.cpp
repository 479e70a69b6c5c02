#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;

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

TEST(KeyboardRoadTest, TheViewerOpensByReturnPagesWithRightAndEscapeLeadsBackInTheRealWindow)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb is a test dependency (scripts/deps)";
    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
    TestSupport::TempDir photos;

    DriverRun const run =
        DriverRun::Of({"keyboard", photos.Path()}, data.Path(), config.Path(), runtime.Path(), display.Name());

    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.Last("IMPORTED"), "yes") << run.output;
    // Qt's complaints of a screen's panels set on a stack they left, and of translators removed after
    // the application went.
    EXPECT_EQ(run.output.find("not contained in stack"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("removeTranslator"), std::string::npos) << run.output;
    EXPECT_EQ(run.First("VIEWER_BY_RETURN"), "yes") << run.output;
    EXPECT_EQ(run.First("VIEWER_ROW"), "1") << "Right, Right: the second tile. " << run.output;
    EXPECT_TRUE(run.First("VIEWER_FOCUS").contains("WorkspaceView")) << "no click needed: " << run.output;
    EXPECT_EQ(run.First("PAGED"), "yes") << run.output;
    EXPECT_TRUE(run.First("VIEWER_SAVE_KEYS").split("; ").contains("Ctrl+S")) << run.output;
    EXPECT_EQ(run.First("SAVED_BY_KEY"), "yes") << "the Save key writes the flipped photo: " << run.output;
    EXPECT_EQ(run.First("BACK"), "yes") << run.output;
    EXPECT_EQ(run.First("BACK_FOCUS"), "QListView") << "the grid has the keyboard again: " << run.output;
    EXPECT_EQ(run.First("UNDONE_BY_KEY"), "yes") << "the Undo key takes back the save: " << run.output;
    // A click on a tile itself, then Right, Down and Return.
    EXPECT_EQ(run.First("CLICK_FOCUS"), "QListView") << "the click gives the grid the keyboard: " << run.output;
    ASSERT_FALSE(run.First("CLICK_KEYS_EXPECTED").isEmpty()) << run.output;
    EXPECT_NE(run.First("CLICK_KEYS_EXPECTED"), run.First("CLICKED")) << run.output;
    EXPECT_EQ(run.First("FOCUS_RING"), run.First("CLICK_KEYS_EXPECTED"))
        << "the ring went with the keys: " << run.output;
    EXPECT_EQ(run.First("CLICK_KEYS_SHOWN"), run.First("CLICK_KEYS_EXPECTED")) << run.output;
    EXPECT_EQ(run.First("ARCHIVE_BEFORE"), "2") << run.output;
    EXPECT_EQ(run.First("ARCHIVE_DELETE"), "yes") << "the first press deletes: " << run.output;
    EXPECT_EQ(run.First("VIEWER_DELETE"), "yes") << "the viewer's first press deletes: " << run.output;
    EXPECT_EQ(run.First("ARCHIVE_AFTER"), "0") << run.output;
}

} // namespace
