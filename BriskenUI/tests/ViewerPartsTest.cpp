/*
 * Covers separate parts of the viewer page: cropping, side by side compare, full screen, changes
 * to the photo list, statistics, translated texts and the scrolling of the ribbon's buttons. Most
 * tests open the page, click a button found by name and check the widgets or the workspace; the
 * scroller is tested without a page. Where the result depends on the viewer's state or on numbers,
 * a table supplies the cases. Bus messages that normally come from elsewhere are emitted by small
 * sender objects.
 */
#include "ContextTranslator.h"
#include "ViewerFixture.h"

#include "BriskenUI/UI/Viewer/DrawingToolCrop.h"
#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

// The state machine's notice of a photo the editor sent, added to the catalogue meanwhile.
class ReceivedNotifier : public QObject {
    Q_OBJECT
public:
    ReceivedNotifier()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::NOTIFY_DATA_RECEIVED, this,
                                                SIGNAL(notifyReceived(const QString&, const DataModel&)), false);
    }

signals:
    void notifyReceived(const QString& text, const DataModel& item);
};

// The dragged frame in the photo's pixels, and the size the photo should have after applying it.
struct CropCase {
    QRect area;
    QSize result;
};

class CropAreaTest : public ViewerTest, public ::testing::WithParamInterface<CropCase> {};

// The frame is cut to the photo; a frame with nothing of the photo in it crops nothing.
TEST_P(CropAreaTest, TheFrameIsIntersectedWithThePhoto)
{
    Open();
    Find<QToolButton>("btnCrop")->click();
    Settle();
    CropAreaSender dragged;
    // Takes the place of dragging with the mouse: the area is announced as it is, even where it
    // lies outside the photo.
    dragged.Send(GetParam().area);
    // Searched for inside the crop panel, so that a button of the same name in another panel is
    // not clicked.
    Find<QWidget>("cropPanelWidget")->findChild<QToolButton*>("btnApply")->click();
    Settle();
    auto const info = Workspace()->GetDrawer()->GetFrameInfo(-1);
    EXPECT_EQ(QSize(static_cast<int>(info.width), static_cast<int>(info.height)), GetParam().result);
}

// The photo is 64 by 48. A frame from (50, 40) keeps 64 - 50 = 14 by 48 - 40 = 8 pixels. One from
// (-20, -20) sized 30 by 25 reaches into the photo by 10 and 5. The one at (200, 200) misses it,
// so the full size stays.
INSTANTIATE_TEST_SUITE_P(
    Areas, CropAreaTest,
    ::testing::Values(CropCase{QRect(10, 10, 20, 20), QSize(20, 20)}, CropCase{QRect(50, 40, 100, 100), QSize(14, 8)},
                      CropCase{QRect(-20, -20, 30, 25), QSize(10, 5)},
                      CropCase{QRect(200, 200, 10, 10), QSize(ViewerTest::WIDTH, ViewerTest::HEIGHT)}));

TEST_F(ViewerTest, TheUnplacedActionBarGoesWithThePage)
{
    Open(BriskenState::ViewPhotoAddedToAlbum);
    // A QPointer turns null when its object is deleted, which makes the bar's end visible without
    // touching freed memory. In this state the bar exists but is not shown, and it must still go
    // with the page.
    QPointer<SingleManipulationWidget> bar(page->GetActionBar());
    ASSERT_FALSE(bar.isNull());
    EXPECT_FALSE(bar->isVisible());
    page.reset();
    EXPECT_TRUE(bar.isNull());
}

TEST_F(ViewerTest, SideBySideCompareShowsTheLabelsAndDisablesTheBars)
{
    Open();
    auto* compare = Find<QToolButton>("sideBySideBtn");
    auto* labels = Find<QWidget>("sideBySideCompareFrame");
    ASSERT_NE(compare, nullptr);
    compare->click();
    EXPECT_TRUE(labels->isVisible());
    EXPECT_FALSE(page->GetActionBar()->isEnabled());
    EXPECT_FALSE(Find<QWidget>("SingleProcessingWidget")->isEnabled());
    // The same button ends the comparison, and both bars have to become usable again.
    compare->click();
    EXPECT_FALSE(labels->isVisible());
    EXPECT_TRUE(page->GetActionBar()->isEnabled());
    EXPECT_TRUE(Find<QWidget>("SingleProcessingWidget")->isEnabled());
}

TEST_F(ViewerTest, SwitchingFullScreenRebuildsOneBottomPanelAndPutsThePagingButtonsBack)
{
    Open();
    auto* scale = page->GetScaleWidget();
    auto* bottom = page->findChild<QLayout*>("horizontalLayoutBottom");
    // The second round finds what the first left behind: a panel that was not removed would make
    // the layout's count 2.
    for (int round = 0; round < 2; ++round) {
        scale->GetFullScreenButton()->click();
        EXPECT_EQ(bottom->count(), 1);
        EXPECT_NE(Find<QWidget>("imageSwitchWidget"), nullptr);
        EXPECT_EQ(Find<QToolButton>("toolButtonImageNext")->property("mode").toString(), "full");
        scale->GetFullScreenButton()->click();
        EXPECT_EQ(bottom->count(), 1);
        // The same scale widget must survive the rebuilding, since the pointer taken before the
        // first switch is used throughout.
        EXPECT_EQ(page->GetScaleWidget(), scale);
        // Full screen moves the paging buttons elsewhere, so on return each must be back in its
        // own frame and in its normal mode.
        EXPECT_EQ(Find<QToolButton>("toolButtonImageNext")->parentWidget()->objectName(), "ImageNextFrame");
        EXPECT_EQ(Find<QToolButton>("toolButtonImagePrev")->parentWidget()->objectName(), "ImagePrevFrame");
        EXPECT_EQ(Find<QToolButton>("toolButtonImageNext")->property("mode").toString(), "normal");
    }
}

TEST_F(ViewerTest, ARefreshThatEmptiesTheListLeavesTheViewer)
{
    Open();
    // With no photo left there is nothing to show, so the viewer is expected to go back exactly
    // once.
    model->Refresh({});
    Settle();
    EXPECT_EQ(backStack->backs, 1);
}

TEST_F(ViewerTest, AReceivedPhotoComesRightAfterTheShownOneAndNextOpensIt)
{
    // Starts on the last photo, index 3, where there is no next one. The button becoming enabled
    // later can then come just from the received photo.
    Open(BriskenState::ViewPhoto, PHOTO_COUNT - 1);
    ASSERT_FALSE(Find<QToolButton>("toolButtonImageNext")->isEnabled());
    ReceivedNotifier notifier;
    DataModel const received = JpegPhoto("received.jpg");
    // The photo enters the catalogue before the notice about it goes out, in the order the
    // notifier's message implies.
    AddPhotos({received});
    emit notifier.notifyReceived(QString(), received);
    ASSERT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
    Settle();
    EXPECT_EQ(Ribbon()->model()->rowCount(), PHOTO_COUNT + 1);
    ASSERT_TRUE(Find<QToolButton>("toolButtonImageNext")->isEnabled());
    Find<QToolButton>("toolButtonImageNext")->click();
    Settle();
    EXPECT_EQ(OpenName(), "received.jpg");
}

// A state of the viewer and whether full screen is switched on in it by the user.
struct FullScreenStatisticsCase {
    std::string name;
    BriskenState state;
    bool switchedOn;
    // How many launch records are expected, not how many statistics events in total.
    std::size_t events;
};

void PrintTo(FullScreenStatisticsCase const& statistics, std::ostream* os)
{
    *os << statistics.name;
}

class FullScreenStatisticsTest : public ViewerTest, public ::testing::WithParamInterface<FullScreenStatisticsCase> {};

TEST_P(FullScreenStatisticsTest, OnlyTheViewerOpenedForFullScreenRecordsItsLaunch)
{
    Open(GetParam().state);
    if (GetParam().switchedOn)
        page->GetScaleWidget()->GetFullScreenButton()->click();
    using Names = Crestal::IStatisticsEventHandler;
    std::vector<std::map<std::string, std::string>> recorded;
    // Other events may be recorded as well, so those with the full screen name are picked out
    // first.
    for (auto const& [name, params] : statistics.events)
        if (name == Names::NAME_VIEW_IN_FULL_SCREEN)
            recorded.push_back(params);
    ASSERT_EQ(recorded.size(), GetParam().events);
    // The whole map is compared, so an additional parameter would fail as well as a wrong value.
    // With no records expected, the loop does nothing.
    for (auto const& params : recorded)
        EXPECT_EQ(params,
                  (std::map<std::string, std::string>{{Names::KEY_LAUNCH_MODE, Names::VAL_LAUNCH_MODE_CONTEXT_MENU}}));
}

// Being in full screen is not enough: the third case gets there by the button and must record
// nothing, while opening in that state records one launch.
INSTANTIATE_TEST_SUITE_P(
    Viewer, FullScreenStatisticsTest,
    ::testing::Values(FullScreenStatisticsCase{"FullScreenState", BriskenState::ViewPhotoInFullScreen, false, 1},
                      FullScreenStatisticsCase{"ViewPhoto", BriskenState::ViewPhoto, false, 0},
                      FullScreenStatisticsCase{"ViewPhotoSwitchedToFullScreen", BriskenState::ViewPhoto, true, 0}),
    [](auto const& info) { return info.param.name; });

// A viewer state and the compare buttons its page has.
struct LanguageCase {
    std::string name;
    BriskenState state;
    bool compareButtons;
};

void PrintTo(LanguageCase const& language, std::ostream* os)
{
    *os << language.name;
}

class ViewerLanguageTest : public ViewerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ViewerLanguageTest, ALanguageChangeSetsTheFormTextsAndTheCompareToolTipsAgain)
{
    Open(GetParam().state);
    // Comes after Open, so the page's texts were first set without this translator. They match it
    // just if the page sets them again.
    ContextTranslator language({"PreviewFrame"});
    // Delivers the waiting language change events to their receivers at once, without running
    // other queued work.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    auto const in = [](char const* text) { return ContextTranslator::Of("PreviewFrame", text); };
    EXPECT_EQ(Find<QLabel>("labelBefore")->text(), in("Before"));
    EXPECT_EQ(Find<QLabel>("labelAfter")->text(), in("After"));
    EXPECT_EQ(Find<QLabel>("textLabel")->text(), in("Please wait, image loading"));
    EXPECT_EQ(Find<QToolButton>("toolButtonImagePrev")->toolTip(), in("Previous image"));
    EXPECT_EQ(Find<QToolButton>("toolButtonListForward")->toolTip(), in("List forward"));
    auto* overlay = Find<QToolButton>("overlayBtn");
    auto* sideBySide = Find<QToolButton>("sideBySideBtn");
    // Presence is asserted in both directions, which also guards the pointers used below.
    ASSERT_EQ(overlay != nullptr, GetParam().compareButtons);
    ASSERT_EQ(sideBySide != nullptr, GetParam().compareButtons);
    if (!GetParam().compareButtons)
        return;
    EXPECT_EQ(overlay->toolTip(), in("hold b"));
    EXPECT_EQ(sideBySide->toolTip(), in("Before / After"));
}

// The archive and full screen states have no compare buttons, so there the language change must
// also cope with their absence.
INSTANTIATE_TEST_SUITE_P(Viewer, ViewerLanguageTest,
                         ::testing::Values(LanguageCase{"ViewPhoto", BriskenState::ViewPhoto, true},
                                           LanguageCase{"ViewArchivePhoto", BriskenState::ViewArchivePhoto, false},
                                           LanguageCase{"ViewPhotoInFullScreen", BriskenState::ViewPhotoInFullScreen,
                                                        false}),
                         [](auto const& info) { return info.param.name; });

// The steps grow by one each time: 0 + 1 = 1, + 2 = 3, + 3 = 6, + 4 = 10. The next would reach 15,
// but the bar stops at its maximum of 12.
TEST(PreviewFrameScrollerTest, AHeldListButtonScrollsFasterOnEveryTick)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 12);
    std::vector<int> values;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&values](int value) { values.push_back(value); });
    // Declared after the bar it works on, so it is destroyed before it.
    PreviewFrame::Scroller scroller(bar, 1, 0);
    // Ends as soon as the maximum is reached; the limit of ten turns keeps a scroller that stands
    // still from hanging the test.
    for (int turn = 0; turn < 10 && bar.value() < bar.maximum(); ++turn)
        QApplication::processEvents();
    EXPECT_EQ(values, (std::vector<int>{1, 3, 6, 10, 12}));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ViewerPartsTest.moc"
