/*
 * Checks that edits are not lost silently when the viewer is left or a photo is saved.
 * StateRequester asks on the bus whether the screen may change; the viewer may then put a
 * question, which the fixture answers from answer and records in asked. Each outcome is compared
 * in several places: the file on disk, the page's list of changed files and the undo step. The
 * later tests move the photo's folder away to make saving fail, and count the catalogue's
 * notifications around it.
 */
#include "ViewerFixture.h"

#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"

#include "SorventUtil/HotkeyManager.h"
#include "Varnett/HotkeyActionHandler.h"

#include <QAction>
#include <QImage>
#include <QToolButton>

#include <string>

namespace Kelvor::Brisken::Test {
namespace {

// The quadrant at the photo's top left: red as written, green once flipped horizontally.
bool TopLeftIsGreen(ioPath const& path)
{
    // Loaded afresh on each call, so an edit that exists just in the workspace does not count.
    QImage const image(path.toQString());
    QColor const pixel = image.pixelColor(2, 2);
    return pixel.green() > 150 && pixel.red() < 100;
}

struct LeaveCase {
    std::string name;
    QMessageBox::StandardButton answer;
    bool accepted;
    bool savedOnDisk;
    // Whether the page still lists the photo as changed after the answer.
    bool stillChanged;
};

class LeaveViewerTest : public ViewerTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void Flip()
    {
        Find<QToolButton>("flipH")->click();
        Settle();
    }
};

TEST_P(LeaveViewerTest, UnsavedEditsAskSaveDiscardOrCancel)
{
    Open();
    Flip();
    // Leaves the edited photo for another, so the question has to cover a changed photo that is no
    // longer the open one.
    Find<QToolButton>("toolButtonImageNext")->click();
    Settle();
    ASSERT_EQ(OpenName(), "photo1.jpg");
    answer = GetParam().answer;
    // The box is answered inside this call, so the verdict and its effects are complete when it
    // returns.
    bool const accepted = requester->Request();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), "Would you like to save 1 changed files?");
    EXPECT_EQ(accepted, GetParam().accepted);
    EXPECT_EQ(TopLeftIsGreen(photos[0].path), GetParam().savedOnDisk);
    EXPECT_FALSE(TopLeftIsGreen(photos[1].path));
    // Save and Discard both clear the list, one by writing the edit and the other by dropping it;
    // Cancel must leave the one entry.
    EXPECT_EQ(page->GetChangedFiles().size(), GetParam().stillChanged ? 1u : 0u);
    EXPECT_EQ(Undo()->IsUndoEnabled(), GetParam().savedOnDisk) << "a saved photo is one undo step";
}

// Discard lets the user leave with the file still red at the top left, and Cancel differs from it
// by refusing and keeping the edit.
INSTANTIATE_TEST_SUITE_P(Viewer, LeaveViewerTest,
                         ::testing::Values(LeaveCase{"Save", QMessageBox::Save, true, true, false},
                                           LeaveCase{"Discard", QMessageBox::Discard, true, false, false},
                                           LeaveCase{"Cancel", QMessageBox::Cancel, false, false, true}),
                         [](auto const& info) { return info.param.name; });

TEST_F(ViewerTest, CancelKeepsTheViewerAndTheNextRequestAsksAgain)
{
    Open();
    Find<QToolButton>("flipH")->click();
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(requester->Request());
    EXPECT_EQ(OpenName(), "photo0.jpg") << "the viewer keeps the edited photo open";
    EXPECT_TRUE(Workspace()->GetDrawer()->GetUndo().CanUndo()) << "the edit is still there";
    answer = QMessageBox::Discard;
    // Discard also settles the matter for later: the request after this one is accepted with the
    // count of questions still at two.
    EXPECT_TRUE(requester->Request());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(requester->Request()) << "nothing is left to ask about";
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ViewerTest, NoEditsNoQuestion)
{
    Open();
    EXPECT_TRUE(requester->Request());
    EXPECT_TRUE(asked.empty());
}

TEST_F(ViewerTest, SavingWithTheHotkeyActionWritesTheEditAndReopensThePhoto)
{
    Open();
    Find<QToolButton>("flipH")->click();
    // The action saves before trigger returns, so the file can be read at once.
    page->GetActionBar()->GetSaveAction()->trigger();
    EXPECT_TRUE(TopLeftIsGreen(photos[0].path));
    EXPECT_EQ(OpenName(), "photo0.jpg");
    EXPECT_TRUE(Workspace()->GetDocument()->IsUnmodified()) << "the workspace shows the saved file";
    // This undo is not the workspace's own, which belongs to the drawer: it takes back the save
    // itself, and the file on disk is red at the top left again.
    auto undo = Undo();
    ASSERT_TRUE(undo->IsUndoEnabled());
    undo->UnDo();
    EXPECT_FALSE(TopLeftIsGreen(photos[0].path));
    EXPECT_TRUE(answer == QMessageBox::Ok && asked.empty()) << "a save with no problem asks nothing";
}

// The application registers its table of default keys before any window exists.
TEST_F(ViewerTest, ThePlatformSaveKeyWritesTheEditOfTheShownPhoto)
{
    App::HotkeyActionHandler defaults(nullptr);
    // Has to come before Open, because the page's save action gets its keys from the registered
    // handlers.
    Sorvent::HotkeyManager::get().addHandler(&defaults);
    Open();
    QAction* save = page->GetActionBar()->GetSaveAction();
    EXPECT_EQ(save->shortcuts(), QKeySequence::keyBindings(QKeySequence::Save));
    Find<QToolButton>("flipH")->click();
    Settle();
    // The key reaches a window the user is typing in.
    window->hide();
    // The attribute matters at the moment a window is shown, so the window is hidden, changed and
    // shown again.
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    window->show();
    // A shortcut fires in the active window, and activation is up to the window system, hence the
    // wait before the key is sent.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(TopLeftIsGreen(photos[0].path));
    EXPECT_TRUE(Workspace()->GetDocument()->IsUnmodified()) << "the workspace shows the saved file";
}

} // namespace
} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {
namespace {

// The catalogue's side of the data notifications: how many of each it heard.
class DataNotices : public QObject {
    Q_OBJECT
public:
    // Listens to both halves of a change, the announcement and its completion, so that a test can
    // compare their numbers.
    DataNotices()
    {
        namespace Shared = BriskenInt::IObjectsConnectorID;
        Util::ObjectsConnector::registerReceiver(Shared::BEFORE_DATA_UPDATED, this, SLOT(OnBefore(const DataModels&)),
                                                 false);
        Util::ObjectsConnector::registerReceiver(Shared::DATA_UPDATED, this, SLOT(OnAfter(const DataModels&)), false);
    }

    int before = 0;
    int after = 0;

public slots:
    void OnBefore(const DataModels&) { ++before; }
    void OnAfter(const DataModels&) { ++after; }
};

// The photo's folder goes away while the photo is open with edits: its result cannot be written.
class UnwritableEditTest : public ViewerTest {
protected:
    // The order matters: the photo must be loaded and edited while its file is still in place. The
    // file itself survives under the new folder name.
    void OpenEditedAndRemoveFolder()
    {
        Open();
        Find<QToolButton>("flipH")->click();
        ASSERT_TRUE(QDir().rename(m_dir.File("photos"), m_dir.File("moved")));
    }
};

TEST_F(UnwritableEditTest, AFailedSaveIsShownAndItsAnnouncementBalanced)
{
    OpenEditedAndRemoveFolder();
    // Created after the edit, so it counts the notifications of the save alone.
    DataNotices notices;
    EXPECT_FALSE(page->GetActionBar()->Save());
    // A receiver that heard the first notice may be waiting for the second, so a failed save must
    // send as many of one as of the other. None of either is balanced too.
    EXPECT_EQ(notices.after, notices.before) << "an announced change is always closed";
    ASSERT_FALSE(asked.empty()) << "the user hears why nothing was saved";
    EXPECT_TRUE(QFile::exists(m_dir.File("moved/photo0.jpg")));
    EXPECT_FALSE(Workspace()->GetDocument()->IsUnmodified()) << "the edits are kept";
}

TEST_F(UnwritableEditTest, LeavingWithAnUnsavableEditIsRefusedAndTheEditKept)
{
    OpenEditedAndRemoveFolder();
    answer = QMessageBox::Save;
    // The user chose to save, but the write fails, so leaving is refused; accepting would throw
    // the edit away.
    EXPECT_FALSE(requester->Request());
    EXPECT_EQ(page->GetChangedFiles().size(), 1u);
    EXPECT_GE(asked.size(), 2u) << "after the question the user hears why nothing was saved";
    // Nothing was written, so there must be no step that offers to take it back.
    EXPECT_FALSE(Undo()->IsUndoEnabled());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ViewerLeaveTest.moc"
