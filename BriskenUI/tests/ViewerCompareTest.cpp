/*
 * Tests the viewer's two ways to compare an edited photo with its original: the side-by-side view,
 * switched by a button, and the overlay, held with a button or the key B. The photo is red on the
 * left and blue on the right, and the edit is a flip, so the colours in a grab of the view tell
 * the versions apart: red first is the original, blue first the edit. The tests also check what
 * ends a compare, which controls are off meanwhile, and that zoom and scroll survive it.
 */
#include "ViewerFixture.h"

#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"

#include "SorventUtil/WorkspaceScaleWidget.h"
#include "SorventUtil/WorkspaceView.h"

#include "TestSupport/Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <functional>
#include <string>

namespace Kelvor::Brisken::Test {
namespace {

// The limits leave room for pixels that scaling or lossy saving moved off pure red, yet a blend at
// the border, such as 128, 0, 128, passes neither this test nor the one for blue.
bool IsRed(QColor const& pixel)
{
    return pixel.red() > 180 && pixel.green() < 80 && pixel.blue() < 80;
}

// No pixel can pass both tests, as each wants its own channel above 180 and the other's below 80.
bool IsBlue(QColor const& pixel)
{
    return pixel.blue() > 180 && pixel.red() < 80 && pixel.green() < 80;
}

// Hears the compare announcements on the bus.
class CompareListener : public QObject {
    Q_OBJECT
public:
    explicit CompareListener(std::function<void(bool, Sorvent::CompareType)> heard) : m_heard(std::move(heard))
    {
        // The slot is given as text and must match the declaration below, parameter types
        // included.
        Util::ObjectsConnector::registerReceiver(Sorvent::SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                                 SLOT(OnCompareIsActivated(bool, Sorvent::CompareType)), false);
    }

public slots:
    void OnCompareIsActivated(bool active, Sorvent::CompareType type) { m_heard(active, type); }

private:
    // Runs for each announcement, so whatever it captures by reference must outlive the listener.
    std::function<void(bool, Sorvent::CompareType)> m_heard;
};

// The viewer over a first photo whose left half is red and right half blue, large enough to scroll
// when zoomed; the workspace view is what the test looks at.
class ViewerCompareTest : public ViewerTest {
protected:
    // Half of it, 800 columns, goes to each colour.
    static constexpr int PHOTO_WIDTH = 1600;
    static constexpr int PHOTO_HEIGHT = 1200;

    void SetUp() override
    {
        // The painted picture replaces the first photo's file after the base set-up and before a
        // test calls Open.
        ViewerTest::SetUp();
        QImage image(PHOTO_WIDTH, PHOTO_HEIGHT, QImage::Format_RGB888);
        QPainter painter(&image);
        painter.fillRect(0, 0, PHOTO_WIDTH / 2, PHOTO_HEIGHT, QColor(255, 0, 0));
        painter.fillRect(PHOTO_WIDTH / 2, 0, PHOTO_WIDTH / 2, PHOTO_HEIGHT, QColor(0, 0, 255));
        // Painting has to be finished before the image is written, and the painter itself lives on
        // to the end of the function.
        painter.end();
        ::Kelvor::TestSupport::WriteImage(image, photos[0].path.toQString());
    }

    Sorvent::WorkspaceView* View() const { return Find<Sorvent::WorkspaceView>("graphicsView"); }

    // Grabs only the workspace view, so the bars and labels around it do not shift the columns
    // that are sampled.
    QImage Shot() const { return View()->grab().toImage(); }

    // The colours a quarter of the way in from both sides of the part [left, right) of the view.
    std::pair<QColor, QColor> InnerColours(QImage const& shot, int left, int right) const
    {
        // The columns lie three eighths in from each side: for 0 to 600 the quarter is 150 and the
        // samples are at 225 and 375. A centred photo is hit even when empty margins surround it,
        // as long as it fills more than a quarter of the part.
        int const y = shot.height() / 2;
        int const quarter = (right - left) / 4;
        return {shot.pixelColor(left + quarter + quarter / 2, y), shot.pixelColor(right - quarter - quarter / 2, y)};
    }

    // Makes the edit that the compares are about and does not save it: afterwards blue is on the
    // left and red on the right.
    void Flip()
    {
        Find<QToolButton>("flipH")->click();
        Settle();
    }
};

TEST_F(ViewerCompareTest, SideBySideShowsTheOriginalOnTheLeftAndTheEditedPhotoOnTheRight)
{
    window->resize(1200, 800);
    Open();
    Flip();
    auto* compare = Find<QToolButton>("sideBySideBtn");
    compare->click();
    Settle();
    QImage const shot = Shot();
    // Both versions are read from one grab, the original from its left half and the edit from its
    // right.
    int const half = shot.width() / 2;
    auto const [beforeLeft, beforeRight] = InnerColours(shot, 0, half);
    auto const [afterLeft, afterRight] = InnerColours(shot, half, shot.width());
    EXPECT_TRUE(IsRed(beforeLeft)) << "Before shows the photo as opened: red on the left";
    EXPECT_TRUE(IsBlue(beforeRight));
    EXPECT_TRUE(IsBlue(afterLeft)) << "After shows the flipped photo: blue on the left";
    EXPECT_TRUE(IsRed(afterRight));
    EXPECT_TRUE(Find<QWidget>("sideBySideCompareFrame")->isVisible());
    EXPECT_FALSE(Find<QToolButton>("btnZoomIn")->isEnabled()) << "both pictures stay fitted to their halves";
    // Each label stands over its photo, in the middle of its half, not at the window's edge.
    auto* pane = Find<QWidget>("sideBySidePane");
    ASSERT_NE(pane, nullptr);
    // The number counts quarters of the pane: in a pane 1000 wide the halves have their middles at
    // 250 and 750.
    for (auto const& [name, quarter] : {std::pair{"labelBefore", 1}, std::pair{"labelAfter", 3}}) {
        auto* label = Find<QLabel>(name);
        // Label and pane are separate widgets, so both points are turned into screen coordinates
        // before they are compared.
        int const middle = label->mapToGlobal(label->contentsRect().center()).x();
        int const photo = pane->mapToGlobal(QPoint(pane->width() * quarter / 4, 0)).x();
        EXPECT_NEAR(middle, photo, 4) << name;
        // At least as wide as its size hint, so the text is not cut off.
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    }
    EXPECT_TRUE(TestSupport::SaveScreenshot(window->grab(), "viewer-side-by-side"));

    // The same button switches the compare off again, and the whole view, no longer a half, is
    // sampled.
    compare->click();
    Settle();
    QImage const after = Shot();
    auto const [left, right] = InnerColours(after, 0, after.width());
    EXPECT_TRUE(IsBlue(left)) << "the view shows the edited photo alone again";
    EXPECT_TRUE(IsRed(right));
    EXPECT_FALSE(Find<QWidget>("sideBySideCompareFrame")->isVisible());
    EXPECT_TRUE(Find<QToolButton>("btnZoomIn")->isEnabled());
}

TEST_F(ViewerCompareTest, AnotherPhotoEndsTheSideBySideCompare)
{
    Open();
    Flip();
    auto* compare = Find<QToolButton>("sideBySideBtn");
    compare->click();
    Settle();
    ASSERT_TRUE(View()->IsSideBySideShown());
    // Moves on to the next photo without switching the compare off first. The compare must end by
    // itself, with its button up, its frame hidden and the action bar and the overlay button
    // usable again.
    QTest::keyClick(View(), Qt::Key_Right);
    Settle();
    EXPECT_EQ(OpenName(), "photo1.jpg");
    EXPECT_FALSE(View()->IsSideBySideShown());
    EXPECT_FALSE(compare->isChecked());
    EXPECT_FALSE(Find<QWidget>("sideBySideCompareFrame")->isVisible());
    EXPECT_TRUE(page->GetActionBar()->isEnabled());
    EXPECT_TRUE(Find<QToolButton>("overlayBtn")->isEnabled());
}

TEST_F(ViewerCompareTest, HoldingTheOverlayButtonShowsTheOriginalUntilReleased)
{
    Open();
    Flip();
    auto* overlay = Find<QToolButton>("overlayBtn");
    // A press without a release keeps the button down while the view is grabbed.
    QTest::mousePress(overlay, Qt::LeftButton);
    Settle();
    auto const [heldLeft, heldRight] = InnerColours(Shot(), 0, Shot().width());
    EXPECT_TRUE(IsRed(heldLeft)) << "held: the photo as opened";
    EXPECT_TRUE(IsBlue(heldRight));
    EXPECT_FALSE(Find<QWidget>("sideBySideCompareFrame")->isVisible());
    QTest::mouseRelease(overlay, Qt::LeftButton);
    Settle();
    auto const [left, right] = InnerColours(Shot(), 0, Shot().width());
    EXPECT_TRUE(IsBlue(left)) << "released: the edited photo";
    EXPECT_TRUE(IsRed(right));
}

TEST_F(ViewerCompareTest, HoldingTheKeyBShowsTheOriginalUntilReleasedButNotWhileTyping)
{
    Open();
    Flip();
    auto* view = View();
    // Here too the key stays down until the keyRelease below, so the grab shows the held state.
    QTest::keyPress(view, Qt::Key_B);
    Settle();
    auto const [heldLeft, heldRight] = InnerColours(Shot(), 0, Shot().width());
    EXPECT_TRUE(IsRed(heldLeft)) << "held: the photo as opened";
    EXPECT_TRUE(IsBlue(heldRight));
    QTest::keyRelease(view, Qt::Key_B);
    Settle();
    auto const [left, right] = InnerColours(Shot(), 0, Shot().width());
    EXPECT_TRUE(IsBlue(left)) << "released: the edited photo";

    // A child of the viewer's window, as a real text field would be. Being local, it is destroyed
    // before the window and takes itself off the window's children.
    QLineEdit field(window.get());
    field.show();
    QTest::keyPress(&field, Qt::Key_B);
    Settle();
    EXPECT_TRUE(IsBlue(InnerColours(Shot(), 0, Shot().width()).first)) << "a b typed into a text field is a letter";
    QTest::keyRelease(&field, Qt::Key_B);
    // The letter has to arrive in the field as well, so the shortcut must not swallow it.
    EXPECT_EQ(field.text(), "b");
}

TEST_F(ViewerCompareTest, HoldingTheOriginalDuringTheSideBySideCompareLeavesItAsItIs)
{
    Open();
    Flip();
    Find<QToolButton>("sideBySideBtn")->click();
    Settle();
    auto* overlay = Find<QToolButton>("overlayBtn");
    // Both ways to hold the original are tried in full, since a release could end the side-by-side
    // compare just as a press could start another one.
    QTest::keyPress(View(), Qt::Key_B);
    QTest::keyRelease(View(), Qt::Key_B);
    QTest::mousePress(overlay, Qt::LeftButton);
    QTest::mouseRelease(overlay, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(View()->IsSideBySideShown());
    QImage const shot = Shot();
    EXPECT_TRUE(IsBlue(InnerColours(shot, shot.width() / 2, shot.width()).first)) << "After still shows the edit";
    EXPECT_FALSE(page->GetActionBar()->isEnabled()) << "the bars stay off while the side-by-side compare lasts";
}

TEST_F(ViewerCompareTest, LeavingTheViewerWhileTheOriginalIsHeldEndsTheCompare)
{
    Open();
    Flip();
    // Starts as the type that is not expected, so the Overlay checked at the end can only come
    // from an announcement.
    Sorvent::CompareType announcedType = Sorvent::CompareType::SideBySide;
    std::vector<bool> announced;
    // Declared after the two variables it writes to, and so destroyed before them.
    CompareListener listener([&](bool active, Sorvent::CompareType type) {
        announced.push_back(active);
        announcedType = type;
    });
    QTest::keyPress(View(), Qt::Key_B);
    // The page goes while the key is still down and no release follows, so the closing
    // announcement must come from the page's own end. Exactly one true and one false are expected;
    // without the false, listeners would stay in compare mode.
    page.reset();
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_EQ(announcedType, Sorvent::CompareType::Overlay);
}

// A compare switched on and off, the way the user does it.
struct CompareCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    std::string name;
    // Both steps take the fixture as an argument, because the cases are built before any fixture
    // exists.
    std::function<void(ViewerCompareTest&)> on;
    std::function<void(ViewerCompareTest&)> off;
};

// GoogleTest finds this by its name and argument type and prints the case by name instead of as
// raw bytes.
void PrintTo(CompareCase const& compare, std::ostream* os)
{
    *os << compare.name;
}

class CompareKeepsZoomTest : public ViewerCompareTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareKeepsZoomTest, LeavingTheCompareRestoresTheZoomAndScroll)
{
    Open();
    Flip();
    auto* view = View();
    Find<QToolButton>("btnZoomIn")->click();
    Settle();
    int const zoom = view->GetZoom();
    ASSERT_GT(zoom, 0);
    // Without enough room to scroll, the positions set below would be close to 0 and prove little.
    ASSERT_GT(view->verticalScrollBar()->maximum(), 40) << "the zoomed photo is larger than the view";
    // A third of the way is neither an end nor the middle, so a view that was reset or centred
    // again on the way back would be noticed: with a maximum of 300 the bar stands at 100, not at
    // 0 or 150.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 3);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 3);
    // The real scale is kept besides the zoom step, as the step could be right while the picture
    // is still fitted to the view.
    double const scale = view->transform().m11();
    int const vertical = view->verticalScrollBar()->value();
    int const horizontal = view->horizontalScrollBar()->value();

    // The view settles between on and off, so the compare really takes effect before it is ended.
    GetParam().on(*this);
    Settle();
    GetParam().off(*this);
    Settle();
    EXPECT_EQ(view->GetZoom(), zoom);
    EXPECT_DOUBLE_EQ(view->transform().m11(), scale);
    EXPECT_EQ(view->verticalScrollBar()->value(), vertical);
    EXPECT_EQ(view->horizontalScrollBar()->value(), horizontal);
    EXPECT_FALSE(Find<QWidget>("sideBySideCompareFrame")->isVisible());
}

// Serves as both the on and the off step, since the button toggles: the first click starts the
// compare and the second ends it.
void ClickSideBySide(ViewerCompareTest& test)
{
    test.page->findChild<QToolButton*>("sideBySideBtn")->click();
}

INSTANTIATE_TEST_SUITE_P(
    Viewer, CompareKeepsZoomTest,
    ::testing::Values(CompareCase{"SideBySide", ClickSideBySide, ClickSideBySide},
                      CompareCase{"Overlay",
                                  [](ViewerCompareTest& t) {
                                      // Press and release are split over the two steps, so the
                                      // button stays held while the test settles in between.
                                      QTest::mousePress(t.page->findChild<QToolButton*>("overlayBtn"), Qt::LeftButton);
                                  },
                                  [](ViewerCompareTest& t) {
                                      QTest::mouseRelease(t.page->findChild<QToolButton*>("overlayBtn"),
                                                          Qt::LeftButton);
                                  }}),
    [](auto const& info) { return info.param.name; });

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ViewerCompareTest.moc"
