/*
 * Runs the viewer against a live IPCController and a scripted editor process, so the button click
 * and the editor's replies cross a real process boundary. A test hands its script to StartLink,
 * opens the viewer, then clicks the button. The replies arrive at no fixed moment, so the tests
 * poll the viewer for up to 15 seconds instead of checking straight after the click.
 */
#include "ViewerFixture.h"

#include "Brisken/Engine/Application/IPCController.h"
#include "Brisken/tests/EditorInstall.h"

#include "TestSupport/LogCapture.h"

#include <QImage>
#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

// The viewer with the real link to the photo editor and the stand-in editor as a second process.
class ViewerEditorLinkTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        install = std::make_unique<BriskenTests::EditorInstall>();
        install->WritePreferenceFile("com.kelvor.marbleo.conf", install->InstallExecutable("editor", 5), "5.0");
    }

    void TearDown() override
    {
        // The link goes first, while the editor's install and the viewer fixture beneath it still
        // exist.
        link.reset();
        install.reset();
        ViewerTest::TearDown();
    }

    void StartLink(QStringList const& script)
    {
        install->SetScript(script);
        link = std::make_unique<IPCController>(nullptr);
        link->SetMinimizeDelay(0);
    }

    void ClickOpenWithEditor() const
    {
        auto* button = Find<QToolButton>("btnOpenWithMarbleo");
        ASSERT_NE(button, nullptr);
        button->click();
    }

    bool ShowsEditorResult() const
    {
        auto controller = Workspace();
        if (!controller || QFileInfo(controller->GetFileName()).fileName() != "photo0.jpg")
            return false;
        // The photo is written with red at the top left, and its mirrored copy has green there.
        // High data[1] with low data[0] in the first pixel therefore means the mirrored file was
        // loaded.
        auto const plane = controller->GetDrawer()->GetFrame(-1)->GetPlane(0);
        return plane.data[1] > 150 && plane.data[0] < 100;
    }

    std::unique_ptr<BriskenTests::EditorInstall> install;
    std::unique_ptr<IPCController> link;
};

TEST_F(ViewerEditorLinkTest, TheEditorSavingTheShownPhotoReloadsItAndOpeningAnotherMovesTheViewerToIt)
{
    QString const shown = photos[0].path.toQString();
    QString const other = photos[2].path.toQString();
    StartLink({"wait", "wait", "saved:" + shown, "wait", "wait", "opened:" + other, "wait"});
    Open();
    // The polled condition must be false beforehand, or the wait below would prove nothing.
    ASSERT_FALSE(ShowsEditorResult());
    TestSupport::WriteImage(TestSupport::QuadrantImage(WIDTH, HEIGHT).mirrored(true, false), shown);

    ClickOpenWithEditor();
    ASSERT_TRUE(QTest::qWaitFor([this] { return ShowsEditorResult(); }, 15000)) << "the saved photo was not reloaded";
    EXPECT_TRUE(install->LogLines().contains(
        "ARGS\t[\"--started-from=" + App::AppManager::GetCurrentConnectId(nullptr) + "\",\"--i=" + shown + "\"]"));

    ClickOpenWithEditor();
    ASSERT_TRUE(QTest::qWaitFor([this] { return OpenName() == "photo2.jpg"; }, 15000));
    EXPECT_EQ(Ribbon()->currentIndex().row(), 2);
}

TEST_F(ViewerEditorLinkTest, AFileTheEditorWasNotGivenChangesNothingInTheViewer)
{
    QString const stranger = m_dir.File("stranger.jpg");
    TestSupport::WriteImage(TestSupport::QuadrantImage(WIDTH, HEIGHT), stranger);
    // The photo of the list comes last in the script, so once photo1 is open the two notices about
    // the stranger have already been dealt with.
    StartLink({"wait", "wait", "opened:" + stranger, "saved:" + stranger, "opened:" + photos[1].path.toQString()});
    Open();
    TestSupport::LogCapture log(google::GLOG_WARNING);

    ClickOpenWithEditor();
    ASSERT_TRUE(QTest::qWaitFor([this] { return OpenName() == "photo1.jpg"; }, 15000));
    EXPECT_TRUE(log.Contains("Refused FILE_OPENED from Marbleo for a file it was not given"));
    EXPECT_TRUE(log.Contains("Refused FILE_SAVED from Marbleo for a file it was not given"));
}

} // namespace
} // namespace Kelvor::Brisken::Test
