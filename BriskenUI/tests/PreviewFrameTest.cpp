/*
 * Drives the photo viewer page as a user does, with keys, mouse clicks and buttons found by their
 * object names, and then looks at the open photo, the visible panels, the count of steps back and
 * the files on disk. Open brings up the page, and Settle lets the work started by a step finish
 * before its result is read. The editing tests apply an edit, save it through the action bar and
 * read the photo file again; those for crop and align also undo it. Paging and alignment run from
 * tables of cases.
 */
#include "AlignerModels.h"
#include "ToneEffectsLoader.h"
#include "ViewerFixture.h"

#include "BriskenUI/UI/Viewer/FullScreenModeController.h"
#include "BriskenUI/UI/Viewer/ImageSwitcher.h"
#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/WorkspaceScaleWidget.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/Screenshot.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>

namespace Kelvor::Brisken::Test {
namespace {

// A user's step in the viewer and the photo it leaves open.
struct PagingCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores only.
    std::string name;
    // Run in order. Each step receives the running test as its argument because the table is built
    // before any fixture exists.
    std::vector<std::function<void(ViewerTest&)>> steps;
    QString openAfter;
    // Expected after the last step; false when the last photo is open.
    bool nextEnabled;
};

void PressKey(ViewerTest& test, Qt::Key key, char const* target)
{
    // The key is sent straight to the named widget, whichever widget has the focus, so a case can
    // tell the photo view from the ribbon.
    QTest::keyClick(test.page->findChild<QWidget*>(target), key);
    ViewerTest::Settle();
}

void ClickButton(ViewerTest& test, char const* name)
{
    // click() does nothing on a disabled button, so such a step would leave the photo unchanged.
    test.page->findChild<QToolButton*>(name)->click();
    ViewerTest::Settle();
}

void ClickRibbonRow(ViewerTest& test, int row)
{
    auto* ribbon = test.page->findChild<QListView*>("ribbonView");
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the list view itself.
    QRect const area = ribbon->visualRect(ribbon->model()->index(row, 0));
    QTest::mouseClick(ribbon->viewport(), Qt::LeftButton, {}, area.center());
    ViewerTest::Settle();
}

class PagingTest : public ViewerTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingTest, RibbonButtonsAndArrowKeysChangeThePhoto)
{
    Open();
    ASSERT_EQ(OpenName(), "photo0.jpg") << "the first photo opens once the page is set up";
    for (auto const& step : GetParam().steps)
        step(*this);
    EXPECT_EQ(OpenName(), GetParam().openAfter);
    EXPECT_EQ(Find<QToolButton>("toolButtonImageNext")->isEnabled(), GetParam().nextEnabled);
}

// In RibbonClickThenPrevious row 3 opens photo3.jpg and the previous button leads to photo2.jpg,
// where next is possible again. In RightPastTheLastStays the key finds no photo after photo3.jpg,
// so the name stays and the next button is disabled. The two ends do not wrap around here, unlike
// in the slide show.
INSTANTIATE_TEST_SUITE_P(
    Viewer, PagingTest,
    ::testing::Values(PagingCase{"RightArrow",
                                 {[](ViewerTest& t) { PressKey(t, Qt::Key_Right, "graphicsView"); }},
                                 "photo1.jpg",
                                 true},
                      PagingCase{"NextButtonTwice",
                                 {[](ViewerTest& t) { ClickButton(t, "toolButtonImageNext"); },
                                  [](ViewerTest& t) { ClickButton(t, "toolButtonImageNext"); }},
                                 "photo2.jpg",
                                 true},
                      PagingCase{"LeftOnTheFirstStays",
                                 {[](ViewerTest& t) { PressKey(t, Qt::Key_Left, "ribbonView"); }},
                                 "photo0.jpg",
                                 true},
                      PagingCase{"RibbonClickThenPrevious",
                                 {[](ViewerTest& t) { ClickRibbonRow(t, 3); },
                                  [](ViewerTest& t) { ClickButton(t, "toolButtonImagePrev"); }},
                                 "photo2.jpg",
                                 true},
                      PagingCase{"RightPastTheLastStays",
                                 {[](ViewerTest& t) { ClickRibbonRow(t, 3); },
                                  [](ViewerTest& t) { PressKey(t, Qt::Key_Right, "graphicsView"); }},
                                 "photo3.jpg",
                                 false}),
    [](auto const& info) { return info.param.name; });

TEST_F(ViewerTest, ThePageShowsThePhotoWithItsBarsAndRibbon)
{
    window->resize(1500, 800);
    Open();
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), "viewPage");
    EXPECT_NE(Find<QWidget>("previewTopWidget"), nullptr);
    EXPECT_NE(Find<QWidget>("previewBottomWidget"), nullptr);
    EXPECT_EQ(Ribbon()->model()->rowCount(), PHOTO_COUNT);
    EXPECT_TRUE(TestSupport::SaveScreenshot(window->grab(), "viewer"));
}

TEST_F(ViewerTest, EscapeOnTheViewOrTheMainWindowGoesBack)
{
    Open();
    // The count must rise by exactly one for each key press, so an Escape handled by both the view
    // and the window would be noticed here.
    QTest::keyClick(Find<QWidget>("graphicsView"), Qt::Key_Escape);
    EXPECT_EQ(backStack->backs, 1);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(backStack->backs, 2) << "Escape on the main window itself goes back as well";
}

TEST_F(ViewerTest, FullScreenHidesThePanelsAfterTheIntervalAndRestoresThem)
{
    Open();
    auto* fullScreen = page->GetScaleWidget()->GetFullScreenButton();
    auto* ribbon = Find<QFrame>("horizontalFrameRibbon");
    auto* bottom = Find<QFrame>("invisibleButtonFrame");
    fullScreen->click();
    // Looked at before Settle: the window state and the ribbon change at once, while the bottom
    // panel is still there until the idle interval has passed.
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(ribbon->isVisible());
    EXPECT_TRUE(bottom->isVisible());
    Settle();
    EXPECT_FALSE(bottom->isVisible()) << "the control panel goes after the idle interval";
    // The first Escape only ends full screen here, because full screen was switched on inside the
    // viewer.
    QTest::keyClick(Find<QWidget>("graphicsView"), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(fullScreen->isChecked());
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_TRUE(bottom->isVisible());
    EXPECT_EQ(backStack->backs, 0) << "leaving full screen keeps the viewer";
}

TEST_F(ViewerTest, TheFullScreenStateStartsInFullScreenWithoutActionBarAndItsExitKeyLeaves)
{
    Open(BriskenState::ViewPhotoInFullScreen);
    EXPECT_EQ(page->GetActionBar(), nullptr);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(Find<QWidget>("previewTopWidget"), nullptr);
    // In this state full screen belongs to the screen itself, so one Escape goes back at once.
    // When full screen was switched on by the button, the same key leaves the count at 0.
    QTest::keyClick(Find<QWidget>("graphicsView"), Qt::Key_Escape);
    EXPECT_EQ(backStack->backs, 1);
}

TEST_F(ViewerTest, EscapeEndsARunningSlideShowFirstAndTheViewerStays)
{
    Open(BriskenState::ViewPhoto, 1);
    // Long enough that the show does not move on by itself during the test; only Escape can end
    // it.
    page->GetScaleWidget()->SetSlideShowDelay(60000);
    page->GetScaleWidget()->GetSlideShowButton()->click();
    auto* switcher = page->GetImageSwitcher();
    ASSERT_TRUE(switcher->IsRunning());
    QTest::keyClick(Find<QWidget>("graphicsView"), Qt::Key_Escape);
    EXPECT_FALSE(switcher->IsRunning());
    EXPECT_FALSE(page->GetScaleWidget()->GetSlideShowButton()->isChecked());
    EXPECT_EQ(backStack->backs, 0);
    QTest::keyClick(Find<QWidget>("graphicsView"), Qt::Key_Escape);
    EXPECT_EQ(backStack->backs, 1) << "the next Escape leaves the viewer";
}

TEST_F(ViewerTest, TheSlideShowRunsOnceThroughTheListAndStops)
{
    Open(BriskenState::ViewPhoto, 1);
    std::vector<QString> shown;
    // Without a delay the show moves on as fast as events are processed, so the loop below needs
    // no real waiting.
    page->GetScaleWidget()->SetSlideShowDelay(0);
    page->GetScaleWidget()->GetFullScreenButton()->click();
    auto* switcher = page->GetImageSwitcher();
    // Connected before the show starts, since the loop ends on this signal.
    QSignalSpy finished(switcher, &ImageSwitcher::finished);
    shown.push_back(OpenName());
    page->GetScaleWidget()->GetSlideShowButton()->click();
    // The bound of 50 turns makes a show that never finishes fail the test instead of hanging it.
    for (int turn = 0; turn < 50 && finished.isEmpty(); ++turn) {
        QApplication::processEvents();
        // A name is recorded only when it differs from the last one, so several turns on the same
        // photo count once.
        if (shown.empty() || shown.back() != OpenName())
            shown.push_back(OpenName());
    }
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(switcher->IsRunning());
    // Started on photo1.jpg, the show passes 2 and 3, wraps around to 0 and ends there, as the
    // next photo would be the first one again.
    EXPECT_EQ(shown, (std::vector<QString>{"photo1.jpg", "photo2.jpg", "photo3.jpg", "photo0.jpg"}));
    EXPECT_EQ(OpenName(), "photo0.jpg") << "the show stops before the photo it started on";
}

TEST_F(ViewerTest, CropThenSaveWritesTheCroppedFileWithOneUndoStep)
{
    Open();
    auto* crop = Find<QToolButton>("btnCrop");
    ASSERT_NE(crop, nullptr);
    crop->click();
    Settle();
    auto* panel = Find<QWidget>("cropPanelWidget");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible()) << "crop mode shows its panel";
    auto* apply = panel->findChild<QToolButton*>("btnApply");
    EXPECT_FALSE(apply->isEnabled()) << "a frame over the whole photo cannot be applied";

    // The user drags the frame over the photo's left edge; the frame announces its area on the bus.
    CropAreaSender dragged;
    // The frame covers x from -10 to 29, so 10 of its 40 columns lie outside the photo and 30
    // remain. Its rows 8 to 37 fit into the height of 48, which gives the 30 by 30 pixels expected
    // below.
    dragged.Send(QRect(-10, 8, 40, 30));
    EXPECT_TRUE(apply->isEnabled());
    apply->click();
    Settle();
    EXPECT_FALSE(panel->isVisible()) << "Apply leaves crop mode";
    EXPECT_EQ(Workspace()->GetDrawer()->GetFrameInfo(-1).width, 30u) << "the frame is cut at the photo's left edge";
    EXPECT_EQ(Workspace()->GetDrawer()->GetFrameInfo(-1).height, 30u);
    EXPECT_EQ(SizeOnDisk(0), QSize(WIDTH, HEIGHT)) << "nothing is written before the save";

    ASSERT_TRUE(page->GetActionBar()->Save());
    EXPECT_EQ(SizeOnDisk(0), QSize(30, 30));
    auto undo = Undo();
    ASSERT_TRUE(undo->IsUndoEnabled());
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    // Undo acts on the saved file, so its size on disk returns to that of the whole photo.
    undo->UnDo();
    EXPECT_FALSE(undo->IsUndoEnabled()) << "the crop was one undo step";
    EXPECT_EQ(SizeOnDisk(0), QSize(WIDTH, HEIGHT));
}

TEST_F(ViewerTest, AutoEnhanceChangesTheOpenPhotoAndSaveWritesIt)
{
    LoadToneEffects();
    Open();
    // The edit keeps the photo's size, so only the bytes of the file can show whether it was
    // written.
    QByteArray const before = ::Kelvor::TestSupport::ReadAll(photos[0].path.toQString());
    auto* enhance = Find<QToolButton>("autoEnhance");
    ASSERT_NE(enhance, nullptr);
    ASSERT_TRUE(enhance->isEnabled());
    enhance->click();
    Settle();
    EXPECT_EQ(::Kelvor::TestSupport::ReadAll(photos[0].path.toQString()), before)
        << "nothing is written before the save";

    ASSERT_TRUE(page->GetActionBar()->Save());
    EXPECT_NE(::Kelvor::TestSupport::ReadAll(photos[0].path.toQString()), before);
    EXPECT_EQ(SizeOnDisk(0), QSize(WIDTH, HEIGHT));
}

struct AlignCase {
    char const* name;
    bool filesListed;
};

class ViewerAlignTest : public ViewerTest, public ::testing::WithParamInterface<AlignCase> {};

// The test tilt model turns the open photo (64 by 48) by -atan(tan(13.2463 degrees) * 48 / 64), about
// 10 degrees: two opposite corners show the black fill, the middle keeps its colours.
TEST_P(ViewerAlignTest, AlignIsUsableExactlyWhenItsModelFilesAreThere)
{
    LoadNeuralEffects();
    // Filled before the page opens and kept to the end of the test, so that the models are there
    // both when the button's state is decided and when the edit runs. It stays empty in the case
    // without files.
    std::optional<AlignerModels> models;
    if (GetParam().filesListed)
        models.emplace(m_dir.File("data"));
    Open();
    auto* align = Find<QToolButton>("align");
    ASSERT_NE(align, nullptr);
    EXPECT_FALSE(align->toolTip().isEmpty());
    // Has to hold before going on: a click on a disabled button would do nothing, and the later
    // checks would fail for a misleading reason.
    ASSERT_EQ(align->isEnabled(), GetParam().filesListed);
    if (!GetParam().filesListed)
        return;

    align->click();
    Settle();
    ASSERT_TRUE(page->GetActionBar()->Save());
    QImage const image(photos[0].path.toQString());
    ASSERT_EQ(image.size(), QSize(WIDTH, HEIGHT));
    // A JPEG does not keep colours exactly, so the black fill is tested against a limit and not
    // for equality.
    EXPECT_LT(qGray(image.pixel(0, 0)), 40);
    EXPECT_LT(qGray(image.pixel(WIDTH - 1, HEIGHT - 1)), 40);
    // The point lies 4 pixels from the middle on both axes, about 5.7 in all. A turn of 10 degrees
    // moves it by only about one pixel, so it still shows the colour that was there before.
    EXPECT_GT(image.pixelColor(WIDTH / 2 + 4, HEIGHT / 2 + 4).red(), 200) << "yellow stays in the middle";
    EXPECT_GT(image.pixelColor(WIDTH / 2 + 4, HEIGHT / 2 + 4).green(), 200);
    auto undo = Undo();
    ASSERT_TRUE(undo->IsUndoEnabled());
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    undo->UnDo();
    EXPECT_FALSE(undo->IsUndoEnabled()) << "the alignment was one undo step";
}

INSTANTIATE_TEST_SUITE_P(Viewer, ViewerAlignTest,
                         ::testing::Values(AlignCase{"WithItsFiles", true}, AlignCase{"WithoutThem", false}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
