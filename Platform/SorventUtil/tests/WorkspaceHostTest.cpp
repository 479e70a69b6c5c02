#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/IWorkspaceWindow.h"
#include "SorventUtil/WorkspaceControllerHelper.h"

#include "Crestal/FlipSettings.h"
#include "Crestal/ICoreEventHandler.h"

#include "Oskelt/ObjectsConnector.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QObject>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvor::Sorvent {
namespace {

// A window of the workspace as the viewer is one: it keeps the controller it is handed.
class Window : public QObject, public IWorkspaceWindow {
    Q_OBJECT
public:
    // Opening and resetting are requests the window emits, while the reset notice is one it
    // receives. Signals and slots are named by string, so a changed signature must be changed here
    // too.
    Window()
    {
        Util::ObjectsConnector::registerEmitter(SorventInt::IObjectsConnectorID::OPEN_FILE, this,
                                                SIGNAL(openFile(const QString&)), false);
        Util::ObjectsConnector::registerEmitter(Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE, this,
                                                SIGNAL(resetCache(const std::string&)), false);
        Util::ObjectsConnector::registerReceiver(SorventInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER,
                                                 this, SLOT(OnBeforeReset()), false);
    }

    // The base class keeps the controller, which GetWorkspaceController reads later; without this
    // call the helpers below would have none to work on.
    void SetWorkspaceController(std::weak_ptr<IWorkspaceController> const& controller) override
    {
        IWorkspaceUser::SetWorkspaceController(controller);
        ++handOvers;
    }
    bool DiscardUnsavedChanges() override { return true; }
    QAction* GetAction(MenuActionType) const override { return nullptr; }
    QList<QAction*> GetActions(MenuActionType) const override { return {}; }
    void AddAction(MenuActionType, QAction*) override {}
    void AddWorkspaceUser(IWorkspaceUser*) override {}
    void EditMainMenuSetup(QMenu*) override {}
    void EditContextMenuSetup(QMenu*) override {}
    QList<QString> GetLoadedPlugins() const override { return {}; }

    // The number of edits of the open photo, as its history counts them.
    std::size_t Edits() const { return GetWorkspaceController(true)->GetDrawer()->GetUndo().GetUndoCount(); }

    // Applies a package holding a single flip, which the history counts as one edit: two calls on
    // a photo make Edits() give 2.
    void Flip()
    {
        Crestal::EffectsSettings package;
        package.settings.push_back(
            SP<Crestal::IEffectSettings>(new Crestal::FlipSettings(Proc::SettingsEffectFlip(true, false))));
        GetWorkspaceController(true)->GetDrawer()->Apply(package, {});
    }

    int handOvers = 0;
    int resets = 0;

signals:
    void openFile(const QString& fileName);
    void resetCache(const std::string& fileName);

public slots:
    void OnBeforeReset() { ++resets; }
};

// One script of steps and the number of edits photo a must show once it is opened again after
// them.
struct KeptCase {
    std::string name;
    // Run takes the last letter of an open or reset step as the file name, so a photo's name must
    // be one letter long.
    std::vector<std::string> steps; // "open a", "flip", "reset a", "close"
    std::size_t editsOfA;
};

class WorkspaceHostTest : public ::testing::TestWithParam<KeptCase> {
protected:
    void SetUp() override
    {
        // The order matters: the connector is reset before the window registers with it, and the
        // window exists before the workspace is initialised with it.
        Util::ObjectsConnector::Reset();
        for (auto const* name : {"a.jpg", "b.jpg"})
            TestSupport::WriteImage(TestSupport::QuadrantImage(32, 24), dir.File(name));
        windowObject = std::make_unique<Window>();
        WorkspaceControllerHelper::Initialize(&window());
    }
    void TearDown() override
    {
        // The window goes first, while the connector it registered with is still set up.
        windowObject.reset();
        Util::ObjectsConnector::Reset();
    }

    Window& window() { return *windowObject; }

    // Turns a step into a signal or an edit: "open b" emits openFile with the path of b.jpg,
    // "reset a" emits resetCache with that of a.jpg, and whatever matches no other form is a flip.
    void Run(std::string const& step)
    {
        // Closing is an openFile with an empty name. It has to be tested first, since "close"
        // would otherwise fall through to the flip at the end.
        if (step == "close") {
            emit window().openFile(QString());
            return;
        }
        QString const file = dir.File(QString::fromStdString(step.substr(step.size() - 1)) + ".jpg");
        if (step.rfind("open", 0) == 0)
            emit window().openFile(file);
        else if (step.rfind("reset", 0) == 0)
            emit window().resetCache(file.toStdString());
        else
            window().Flip();
    }

    TestSupport::TempDir dir;
    std::unique_ptr<Window> windowObject;
};

TEST_P(WorkspaceHostTest, APhotoOpenedAgainHasItsKeptEditsUntilTheyAreReset)
{
    // The script may end with another photo open or with none, so a is opened once more before its
    // edits are counted.
    for (auto const& step : GetParam().steps)
        Run(step);
    emit window().openFile(dir.File("a.jpg"));
    EXPECT_EQ(window().GetWorkspaceController(true)->GetFileName(), dir.File("a.jpg"))
        << "the file is open when the emission returns";
    EXPECT_EQ(window().Edits(), GetParam().editsOfA);
}

// In the first case b's own flip must not count towards a's 2. The two resets cover a photo in the
// background and the one that is open, and both leave 0. Closing keeps the single flip.
INSTANTIATE_TEST_SUITE_P(
    Workspace, WorkspaceHostTest,
    ::testing::Values(KeptCase{"KeptAcrossAnotherPhoto", {"open a", "flip", "flip", "open b", "flip"}, 2},
                      KeptCase{"DroppedByAReset", {"open a", "flip", "open b", "reset a"}, 0},
                      KeptCase{"TheOpenPhotoShownAgainByAReset", {"open a", "flip", "reset a", "open b"}, 0},
                      KeptCase{"ClosedWithEditsStillKept", {"open a", "flip", "close"}, 1}),
    [](auto const& info) { return info.param.name; });

// A part that follows the workspace and hears the open photo's core events.
struct CoreListener : IWorkspaceUser, Crestal::ICoreEventHandler {
    void Throw(ThrowEvent const&) override {}
    // Keeps the path of the photo that was saved, not of the file written, so the test can tell
    // whose event it heard.
    void Saved(SavedEvent const& event) override { saved.push_back(QString::fromStdString(event.sourcePath)); }
    QStringList saved;
};

// Gives the path the document was written to. The callers take an empty path as a failed save, so
// that a missing event cannot be blamed on one.
QString SaveOpenPhoto(Window& window)
{
    ioPath written;
    boost::exception_ptr error;
    window.GetWorkspaceController(true)->GetDocument()->Save(written, error);
    return written.toQString();
}

// Borrows the set-up of the parameterised fixture for plain tests. These run without a parameter,
// so they must not call GetParam.
class WorkspaceUserTest : public WorkspaceHostTest {};

TEST_F(WorkspaceUserTest, AUserHearsTheCoreEventsOfThePhotoItFollowsUntilTheWorkspaceMovesOn)
{
    CoreListener listener;
    emit window().openFile(dir.File("a.jpg"));
    // Held to the end, so that the listener, a local object, can be unregistered where it was
    // registered before it is destroyed.
    auto const first = window().GetWorkspaceController(true);
    first->RegisterWorkspaceUser(&listener, &listener);
    // The second registration is deliberate: one save must still leave a single entry in the list.
    first->RegisterWorkspaceUser(&listener, &listener);
    window().Flip();
    ASSERT_FALSE(SaveOpenPhoto(window()).isEmpty());
    EXPECT_EQ(listener.saved, QStringList{dir.File("a.jpg")}) << "registered once, heard once";

    emit window().openFile(dir.File("b.jpg"));
    window().Flip();
    ASSERT_FALSE(SaveOpenPhoto(window()).isEmpty());
    // Saving b adds nothing, so the size stays at the 1 left by a.
    EXPECT_EQ(listener.saved.size(), 1) << "the photo it followed is no longer open";
    first->UnregisterWorkspaceUser(&listener);
}

// The controller itself must survive the failure: it is still reachable, but has no drawer and an
// empty file name.
TEST(WorkspaceHostFailureTest, AFileThatCannotBeOpenedLeavesTheWorkspaceWithoutAPhoto)
{
    Util::ObjectsConnector::Reset();
    TestSupport::TempDir dir;
    Window window;
    WorkspaceControllerHelper::Initialize(&window);
    QFile broken(dir.File("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a photo");
    // Closing writes the buffered text out before the workspace reads the file.
    broken.close();
    emit window.openFile(dir.File("broken.jpg"));
    auto controller = window.GetWorkspaceController(true);
    EXPECT_EQ(controller->GetDrawer(), nullptr);
    EXPECT_TRUE(controller->GetFileName().isEmpty());
    EXPECT_EQ(window.resets, 1) << "the window hears that its controller changes";
    Util::ObjectsConnector::Reset();
}

} // namespace
} // namespace Kelvor::Sorvent

#include "WorkspaceHostTest.moc"
