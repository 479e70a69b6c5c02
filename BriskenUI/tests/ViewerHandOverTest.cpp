/*
 * Checks when the viewer hands its photos to the editor and what it asks first if there are
 * unsaved edits. There are two triggers: the user's button, and the page's signal after the editor
 * opened a file. Both are plain functions taking the fixture, so one table of cases can run either
 * through the same test. A spy on the controller's openWithEditor signal shows whether the
 * hand-over took place and with which files, while the fixture records each question with its
 * buttons.
 */
#include "ViewerFixture.h"

#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"

#include <QImage>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <string>

namespace Kelvor::Brisken::Test {
namespace {

// The flip swaps left and right, which brings the green quadrant to where red was written. True
// therefore means that the flipped picture reached the disk.
bool TopLeftIsGreen(QString const& path)
{
    QColor const pixel = QImage(path).pixelColor(2, 2);
    return pixel.green() > 150 && pixel.red() < 100;
}

// The editor's notice that it opened a file, as it reaches the bus.
class EditorNotice : public QObject {
    Q_OBJECT
public:
    EditorNotice()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::OPENED_WITH_EDITOR, this,
                                                SIGNAL(fileOpened(const QString&)), false);
    }

signals:
    void fileOpened(const QString& path);
};

struct Question {
    QString text;
    QMessageBox::StandardButtons buttons;
};

// The viewer handing its photos to the editor, with the question boxes answered and recorded.
class HandOverTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // The answer is read when a box asks, not when this is installed, so a test can change it
        // between two questions.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            questions.push_back({box.GetText(), box.GetButtons()});
            return answer;
        });
        notice = std::make_unique<EditorNotice>();
    }

    void TearDown() override
    {
        notice.reset();
        ViewerTest::TearDown();
    }

    void Flip()
    {
        Find<QToolButton>("flipH")->click();
        Settle();
    }

    std::unique_ptr<EditorNotice> notice;
    std::vector<Question> questions;
};

struct HandOverCase {
    std::string name;
    bool edited;
    // The trigger under test, called with the running fixture.
    std::function<void(HandOverTest&)> ask;
    QMessageBox::StandardButton answer;
    // Moves the photo's folder away after the edit, so that saving fails.
    bool breakSave;
    bool handedOver;
    bool saved;
};

// The test framework uses this to show a case by name; otherwise it would print the bytes of the
// struct.
void PrintTo(HandOverCase const& handOver, std::ostream* os)
{
    *os << handOver.name;
}

void ClickOpenWithEditor(HandOverTest& test)
{
    test.page->findChild<QToolButton*>("btnOpenWithMarbleo")->click();
    ViewerTest::Settle();
}

// Emits the page's own signal from outside, which skips the bus and the move to another photo. The
// last test of the file takes the full way through the notice.
void AfterTheEditorOpenedAFile(HandOverTest& test)
{
    emit test.page->checkOpenedFileSaved(false);
    ViewerTest::Settle();
}

class OpenWithEditorTest : public HandOverTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(OpenWithEditorTest, UnsavedEditsAreOfferedForSavingBeforeTheHandOver)
{
    Open();
    if (GetParam().edited)
        Flip();
    if (GetParam().breakSave) {
        ASSERT_TRUE(QDir().rename(m_dir.File("photos"), m_dir.File("moved")));
    }
    // The spy must exist before the trigger, since it records just what is emitted during its
    // life.
    QSignalSpy handed(m_controller.get(), &ControllerBrisken::openWithEditor);
    answer = GetParam().answer;
    GetParam().ask(*this);

    EXPECT_EQ(handed.count(), GetParam().handedOver ? 1 : 0);
    if (GetParam().edited) {
        // A failed save may bring a further box after the question, so the first one is checked
        // and not the count.
        ASSERT_FALSE(questions.empty());
        EXPECT_EQ(questions.front().text, "Would you like save changes before process this image with Kelvor Marbleo?");
    } else {
        EXPECT_TRUE(questions.empty()) << "a photo without edits is handed over without a question";
    }
    // With the folder moved there is no file at the photo's path to compare.
    if (!GetParam().breakSave) {
        EXPECT_EQ(TopLeftIsGreen(photos[0].path.toQString()), GetParam().saved);
        EXPECT_EQ(Undo()->IsUndoEnabled(), GetParam().saved) << "a save before the hand-over is one undo step";
    }
    if (handed.isEmpty())
        return;
    // The signal carries the list as argument 1 and the current photo as argument 2. All four
    // photos go, although one is open.
    QStringList all;
    for (auto const& photo : photos)
        all << photo.path.toQString();
    EXPECT_EQ(handed.front().at(1).toStringList(), all) << "the viewer's whole list goes, in its order";
    EXPECT_EQ(handed.front().at(2).toString(), photos[0].path.toQString());
}

// The triggers differ when nothing gets saved. From the button, a photo without edits or the
// answer No still leads to a hand-over; after the editor's notice the same cases lead to none. A
// successful save leads to one either way, and a failed save to none.
INSTANTIATE_TEST_SUITE_P(
    Viewer, OpenWithEditorTest,
    ::testing::Values(
        HandOverCase{"SavedPhoto", false, ClickOpenWithEditor, QMessageBox::Yes, false, true, false},
        HandOverCase{"Yes", true, ClickOpenWithEditor, QMessageBox::Yes, false, true, true},
        HandOverCase{"No", true, ClickOpenWithEditor, QMessageBox::No, false, true, false},
        HandOverCase{"Cancel", true, ClickOpenWithEditor, QMessageBox::Cancel, false, false, false},
        HandOverCase{"FailedSave", true, ClickOpenWithEditor, QMessageBox::Yes, true, false, false},
        HandOverCase{"EditorOpenedSavedPhoto", false, AfterTheEditorOpenedAFile, QMessageBox::Yes, false, false, false},
        HandOverCase{"EditorOpenedYes", true, AfterTheEditorOpenedAFile, QMessageBox::Yes, false, true, true},
        HandOverCase{"EditorOpenedNo", true, AfterTheEditorOpenedAFile, QMessageBox::No, false, false, false},
        HandOverCase{"EditorOpenedFailedSave", true, AfterTheEditorOpenedAFile, QMessageBox::Yes, true, false, false}),
    [](auto const& info) { return info.param.name; });

TEST_F(HandOverTest, TheButtonOffersCancelAndTheEditorsNoticeOnlyYesOrNo)
{
    Open();
    Flip();
    // Cancel leaves the edit unsaved, so the second trigger has a reason to ask again.
    answer = QMessageBox::Cancel;
    ClickOpenWithEditor(*this);
    answer = QMessageBox::No;
    AfterTheEditorOpenedAFile(*this);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(questions[1].buttons, QMessageBox::Yes | QMessageBox::No);
}

// The editor opens a photo of the list that was left with unsaved edits: the viewer moves to it, asks
// about the edits and, once saved, hands the list over again.
TEST_F(HandOverTest, TheEditorOpeningAnEditedPhotoOfTheListAsksToSaveItThenHandsItOver)
{
    Open();
    Flip();
    // Moving on keeps the edit of photo0 without a question, as the single question counted at the
    // end confirms.
    Find<QToolButton>("toolButtonImageNext")->click();
    Settle();
    ASSERT_EQ(OpenName(), "photo1.jpg");
    QSignalSpy handed(m_controller.get(), &ControllerBrisken::openWithEditor);
    answer = QMessageBox::Yes;
    // Unlike the direct signal, this notice names a file, so the viewer first has to go back to
    // photo0 before it can ask about its edits.
    emit notice->fileOpened(photos[0].path.toQString());
    Settle();
    EXPECT_EQ(OpenName(), "photo0.jpg");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(TopLeftIsGreen(photos[0].path.toQString())) << "the kept edits were saved";
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.front().at(2).toString(), photos[0].path.toQString());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ViewerHandOverTest.moc"
