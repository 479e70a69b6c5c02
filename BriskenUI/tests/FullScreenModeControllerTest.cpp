/*
 * Drives the full-screen controller on a real window with four frames standing for the viewer's
 * parts. The tests switch the mode, send keys and mouse input and check what is visible, what the
 * window state is and which signals were sent. The controller shares its state with the main
 * window through a connector channel, which a peer object plays here. Slide shows run through an
 * image switcher attached to the controller. Idle interval and animation time are zero, so turning
 * the event loop replaces waiting.
 */
#include "BriskenUI/UI/Viewer/FullScreenModeController.h"
#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/UI/Notices/ToolTipWidget.h"
#include "BriskenUI/UI/Viewer/ImageSwitcher.h"
#include "QuietShow.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IPaintTool.h"
#include "SorventUtil/PaintTools.h"

#include <QApplication>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

// Turns of the event loop, enough for zero-time timers and zero-length animations to run out.
void Settle()
{
    // One turn is not enough, as a timer that fires may start an animation or another timer that
    // needs the next turn.
    for (int turn = 0; turn < 20; ++turn)
        QApplication::processEvents();
}

// The workspace's paint tools as far as full screen uses them.
class RecordingPaintTool : public Sorvent::IPaintTool {
public:
    void BindToolButton(QPointer<QAbstractButton>, std::string const&) override {}
    void ActivatePaintTool(std::string const& name) override
    {
        active = name;
        activations.push_back(name);
    }
    std::string GetActivePaintToolName() const override { return active; }

    std::string active = Sorvent::PaintTools::EMPTY;
    std::vector<std::string> activations;
};

// The main window's side of the full-screen channel: it hears the controller and announces its own leaving.
class MainWindowPeer : public QObject {
    Q_OBJECT
public:
    // Registers as both sender and receiver of the same channel, so its own signal can come back
    // to it.
    MainWindowPeer()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::FULL_SCREEN_MODE_ACTIVATED, this,
                                                SIGNAL(activateFullScreenMode(bool)), false);
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::FULL_SCREEN_MODE_ACTIVATED, this,
                                                 SLOT(OnFullScreenActivated(bool)), false);
    }

    std::vector<bool> heard;

signals:
    void activateFullScreenMode(bool activated);

public slots:
    void OnFullScreenActivated(bool activated)
    {
        // Leaves out the peer's own announcements, so heard holds just what others sent.
        if (sender() != this)
            heard.push_back(activated);
    }
};

// A main window with the viewer's parts that full screen hides: the top row and ribbon for the
// whole time, the bottom control panel after the idle interval.
class FullScreenModeControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        auto* layout = new QVBoxLayout(window.get());
        top = AddFrame(layout, "top");
        view = AddFrame(layout, "view");
        bottom = AddFrame(layout, "bottom");
        ribbon = AddFrame(layout, "ribbon");
        // Set before the controller is built, and taken back in TearDown before the window is
        // destroyed, so the application is not left with a dangling pointer.
        App::Application::SetMainWindow(window.get());
        QuietShow(*window);
        // Moves the pointer away from the window, so that its chance position does not count as
        // mouse input on the frames.
        QCursor::setPos(-1000, -1000);

        controller = std::make_unique<FullScreenModeController>();
        // With zero the idle timer fires in the next turns of the event loop, so Settle is enough
        // to reach the hidden state.
        controller->SetHideInterval(0);
        controller->SetAnimationDuration(0);
        controller->AddEventFilteringWidgets({view, window.get()});
        controller->AddClosingWidgets({top, ribbon});
        controller->AddTimeoutClosingWidgets({bottom}, {bottom});
        controller->SetToolTipAnchor(view);
        controller->SetPaintTools(&paintTool);
    }

    void TearDown() override
    {
        // The controller was given plain pointers to the window, the frames and the paint tool, so
        // it goes first.
        controller.reset();
        App::Application::SetMainWindow(nullptr);
        window.reset();
        Util::ObjectsConnector::Reset();
    }

    // The layout gives the frame to its window as a child, so the window deletes it and the
    // fixture's pointers end with the window.
    static QFrame* AddFrame(QVBoxLayout* layout, char const* name)
    {
        auto* frame = new QFrame;
        frame->setObjectName(name);
        frame->setMinimumSize(400, 40);
        layout->addWidget(frame);
        return frame;
    }

    // Looks the tip up by object name on each call and gives null while there is none.
    ToolTipWidget* ExitTip() const { return view->findChild<ToolTipWidget*>("fullScreenToolTip"); }

    std::unique_ptr<QWidget> window;
    QFrame* top = nullptr;
    QFrame* view = nullptr;
    QFrame* bottom = nullptr;
    QFrame* ribbon = nullptr;
    RecordingPaintTool paintTool;
    std::unique_ptr<FullScreenModeController> controller;
};

TEST_F(FullScreenModeControllerTest, PanelsHideAfterTheIdleIntervalAndInputBringsThemBack)
{
    controller->ActivateFullScreenMode(true);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(ribbon->isVisible());
    // Settle has not run since the switch, so the zero-length idle timer has had no turn in which
    // to fire.
    ASSERT_TRUE(bottom->isVisible()) << "the control panel stays until the idle interval has passed";
    ASSERT_NE(ExitTip(), nullptr);
    EXPECT_EQ(ExitTip()->text(), "To exit, click F11 or Esc") << "the desktop's own full-screen key";

    Settle();
    EXPECT_FALSE(bottom->isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);

    QTest::mouseMove(view, {10, 10});
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_TRUE(bottom->isVisible());
    // Null means that no override cursor is left, so the blank one was taken off again and not
    // merely covered by another.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    controller->ActivateFullScreenMode(false);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_TRUE(bottom->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FullScreenModeControllerTest, AWindowAlreadyInFullScreenStaysThere)
{
    // The window is in full screen before the controller acts, so this is the state it has to give
    // back on leaving.
    window->showFullScreen();
    controller->ActivateFullScreenMode(true);
    controller->ActivateFullScreenMode(false);
    EXPECT_TRUE(window->isFullScreen());
}

TEST_F(FullScreenModeControllerTest, TheSideBySideToolIsSwitchedOffForFullScreenAndBackAfterwards)
{
    // Written straight into the field, so the tool is already active when the controller looks at
    // it.
    paintTool.active = Sorvent::PaintTools::ORIGINAL_SIDE_BY_SIDE;
    QSignalSpy used(controller.get(), &FullScreenModeController::uiControlUsed);
    controller->ActivateFullScreenMode(true);
    // Checked before leaving, so the one signal belongs to entering full screen with this tool
    // active.
    EXPECT_EQ(used.count(), 1);
    EXPECT_EQ(paintTool.active, Sorvent::PaintTools::EMPTY);
    controller->ActivateFullScreenMode(false);
    EXPECT_EQ(paintTool.active, Sorvent::PaintTools::ORIGINAL_SIDE_BY_SIDE);
}

TEST_F(FullScreenModeControllerTest, TheMainWindowHearsTheStateAndItsLeavingEndsFullScreen)
{
    MainWindowPeer peer;
    QSignalSpy exits(controller.get(), &FullScreenModeController::exitKeyClicked);
    controller->ActivateFullScreenMode(true);
    controller->ActivateFullScreenMode(false);
    EXPECT_EQ(exits.count(), 0) << "the controller's own announcement is no request to leave";
    controller->ActivateFullScreenMode(true);
    // Plays the main window leaving by itself. The controller must end its mode and count this as
    // an exit request.
    emit peer.activateFullScreenMode(false);
    EXPECT_FALSE(controller->IsFullScreenActive());
    EXPECT_EQ(exits.count(), 1);
    // The first round gives true and false, the second true, and the last false is the
    // controller's own announcement after the peer's, which is filtered out.
    EXPECT_EQ(peer.heard, (std::vector<bool>{true, false, true, false}));
}

// One key press and its outcome: exits is the number of exit signals expected, and handleEscape
// says whether the controller itself leaves full screen.
struct EscapeCase {
    char const* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool handleEscape;
    bool slideShow;
    int exits;
    bool fullScreenAfter;
};

class FullScreenEscapeTest : public FullScreenModeControllerTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(FullScreenEscapeTest, TheExitKeysStopTheShowAndLeaveOnlyWhenTheControllerHandlesThem)
{
    // The controller becomes the parent and deletes the switcher with itself.
    auto* switcher = new ImageSwitcher(controller.get(), 0, 4, [](int) {});
    controller->SetImageSwitcher(switcher);
    controller->SetHandleEscape(GetParam().handleEscape);
    controller->ActivateFullScreenMode(true);
    if (GetParam().slideShow)
        controller->ActivateSlideShowMode(true);
    // Created after both modes are on, so it counts just the signals caused by the key.
    QSignalSpy exits(controller.get(), &FullScreenModeController::exitKeyClicked);
    // Sent to the view, which is one of the widgets whose events the controller filters.
    QTest::keyClick(view, static_cast<Qt::Key>(GetParam().key), GetParam().modifiers);
    EXPECT_EQ(exits.count(), GetParam().exits);
    EXPECT_EQ(controller->IsFullScreenActive(), GetParam().fullScreenAfter);
    EXPECT_EQ(window->isFullScreen(), GetParam().fullScreenAfter);
    // A show goes on only if the key was no exit key, so even with handleEscape off an exit key
    // must stop it.
    EXPECT_EQ(switcher->IsRunning(), GetParam().slideShow && GetParam().exits == 0);
}

constexpr auto NO_KEYS = Qt::NoModifier;

// With handleEscape off the signal is still sent once but full screen stays, leaving the rest to
// the page. F11 with Shift sends nothing and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Escape, FullScreenEscapeTest,
    ::testing::Values(EscapeCase{"Escape", Qt::Key_Escape, NO_KEYS, true, false, 1, false},
                      EscapeCase{"EscapeLeftToThePage", Qt::Key_Escape, NO_KEYS, false, false, 1, true},
                      EscapeCase{"F11", Qt::Key_F11, NO_KEYS, true, false, 1, false},
                      EscapeCase{"EscapeStopsTheShow", Qt::Key_Escape, NO_KEYS, true, true, 1, false},
                      EscapeCase{"EscapeStopsTheShowBeforeThePageLeaves", Qt::Key_Escape, NO_KEYS, false, true, 1,
                                 true},
                      EscapeCase{"ShiftF11IsNoExitKey", Qt::Key_F11, Qt::ShiftModifier, true, false, 0, true}),
    [](auto const& info) { return std::string(info.param.name); });

struct WindowStateCase {
    char const* name;
    Qt::WindowState before;
};

class FullScreenWindowStateTest : public FullScreenModeControllerTest,
                                  public ::testing::WithParamInterface<WindowStateCase> {};

TEST_P(FullScreenWindowStateTest, LeavingFullScreenGivesTheWindowItsStateBack)
{
    // Set before entering, because this is the state the controller must remember.
    window->setWindowState(GetParam().before);
    controller->ActivateFullScreenMode(true);
    ASSERT_TRUE(window->isFullScreen());
    controller->ActivateFullScreenMode(false);
    // Compares the whole set of flags, so a full-screen flag left beside the maximised one would
    // fail.
    EXPECT_EQ(window->windowState(), Qt::WindowStates(GetParam().before));
}

INSTANTIATE_TEST_SUITE_P(States, FullScreenWindowStateTest,
                         ::testing::Values(WindowStateCase{"Normal", Qt::WindowNoState},
                                           WindowStateCase{"Maximised", Qt::WindowMaximized}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(FullScreenModeControllerTest, ACloseRequestLeavesFullScreenAndAsksAgain)
{
    controller->ActivateFullScreenMode(true);
    BriskenEvent close(BriskenEvent::CloseRequested);
    controller->HandleBriskenEvent(close);
    EXPECT_FALSE(controller->IsFullScreenActive());
    // The first request is used up by leaving full screen; this value tells the sender to repeat
    // it.
    EXPECT_EQ(close.GetBoolValue(BriskenEvent::KEY_NEED_REPEAT), 1);
}

// The viewer's side of the slide show: showing a row hands the workspace over again, as loading a photo does.
struct ShowCase {
    // The rows expected in shown leave out the start row, which is on screen before the show
    // begins.
    int count;
    int start;
    std::vector<int> shown;
};

class SlideShowTest : public FullScreenModeControllerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SlideShowTest, RunsOnceThroughTheListAndStops)
{
    std::vector<int> shown;
    // Declared before it is assigned so that the callback can refer to it; the callback must not
    // run inside the constructor.
    ImageSwitcher* switcher = nullptr;
    switcher = new ImageSwitcher(controller.get(), GetParam().start, GetParam().count, [&](int row) {
        shown.push_back(row);
        // The switcher has to accept this call while it is still inside its own callback, and the
        // show must go on afterwards.
        switcher->SetWorkspaceController({});
    });
    switcher->SetDelay(0);
    controller->SetImageSwitcher(switcher);
    QSignalSpy finished(switcher, &ImageSwitcher::finished);
    bool panelBackAtEnd = false;
    // The state is taken at the moment of the signal, because with a zero idle interval the
    // remaining turns of Settle could hide the panel again.
    QObject::connect(switcher, &ImageSwitcher::finished,
                     [&] { panelBackAtEnd = bottom->isVisible() && ExitTip() != nullptr; });
    controller->ActivateFullScreenMode(true);
    controller->ActivateSlideShowMode(true);
    Settle();
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(switcher->IsRunning());
    EXPECT_TRUE(panelBackAtEnd) << "the end of the show brings the panel back with the exit tip";
}

// With five rows from row 2 the show goes 3, 4, wraps to 0, 1 and stops before 2. A list of one
// row shows nothing but still finishes once.
INSTANTIATE_TEST_SUITE_P(Lists, SlideShowTest,
                         ::testing::Values(ShowCase{5, 2, {3, 4, 0, 1}}, ShowCase{1, 0, {}}, ShowCase{3, 0, {1, 2}}));

TEST_F(FullScreenModeControllerTest, ArrowKeysPageTheShowAndLeftBackToTheStartEndsItQuietly)
{
    std::vector<int> shown;
    // Keeps the default delay and does not turn the event loop itself, so the rows should come
    // from the keys alone.
    auto* switcher = new ImageSwitcher(controller.get(), 1, 4, [&](int row) { shown.push_back(row); });
    controller->SetImageSwitcher(switcher);
    QSignalSpy finished(switcher, &ImageSwitcher::finished);
    controller->ActivateFullScreenMode(true);
    controller->ActivateSlideShowMode(true);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Left);
    // Right goes from row 1 to 2. Left would return to the start row, which ends the show: row 1
    // is not shown and finished is not sent, unlike at the end of a full run.
    EXPECT_EQ(shown, std::vector<int>{2});
    EXPECT_FALSE(switcher->IsRunning());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(FullScreenModeControllerTest, ChangingTheRowBeforeAShowMovesItsStart)
{
    std::vector<int> shown;
    // Works without a controller, and lives on the stack because it has no parent that would
    // delete it.
    ImageSwitcher switcher(nullptr, 0, 3, [&](int row) { shown.push_back(row); });
    switcher.SetStartIndex(2);
    // From row 2 of 3 the next one wraps to 0; had the start stayed at 0, row 1 would come.
    switcher.Next();
    EXPECT_EQ(shown, std::vector<int>{0});
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "FullScreenModeControllerTest.moc"
