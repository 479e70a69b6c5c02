/*
 * Drives the panel widgets as a user and the rest of the program would: it finds child controls by
 * object name, clicks them, and checks texts, settings and the signals crossing ObjectsConnector.
 * PanelPeer records what the widgets send and emits what they listen to, so it has to be
 * registered before a test acts. The fixture also supplies a selecter with a settable item count
 * and settings managers over temporary files, which Restart opens again to show what outlives a
 * widget.
 */
#include "BusReset.h"
#include "ControllerAnswerer.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Labels/LabelWithCount.h"
#include "BriskenUI/UI/Panels/ButtonAddPhoto.h"
#include "BriskenUI/UI/Panels/SortByWidget.h"
#include "BriskenUI/UI/Search/BackButtonWidget.h"
#include "BriskenUI/UI/Widgets/Saturate.h"
#include "BriskenUI/UI/Workspace/PhotoCountFrame.h"
#include "BriskenUI/UI/Workspace/PreviewCountWidget.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "SorventUtil/PropertyConstants.h"

#include "TestSupport/Screenshot.h"
#include "TestSupport/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// The controller's and the state machine's ends of the panels' channels.
class PanelPeer : public QObject {
    Q_OBJECT
public:
    PanelPeer()
    {
        namespace Id = IObjectsConnectorID;
        using Util::ObjectsConnector;
        // The chain stops at the first registration that fails, so registered is true only if all
        // five succeeded. The leading 1 and 2 are the codes Qt's SLOT and SIGNAL macros put before
        // a signature.
        registered =
            ObjectsConnector::registerReceiver(Id::SORT_MODEL_BY_CHANGE_REQUEST, this,
                                               "1OnSortRequest(const SortCommand&)", false) &&
            ObjectsConnector::registerEmitter(Id::SORT_MODEL_BY_CHECK, this,
                                              "2sortModelByCheck(SortCommand&, const QString&)", false) &&
            ObjectsConnector::registerEmitter(Id::DATA_COUNT_WAS_CHANGED, this, "2dataCountWasChanged(int)", false) &&
            ObjectsConnector::registerReceiver(Id::LOAD_PHOTOS, this, "1OnLoadPhotos(LaunchMode, bool)", false) &&
            ObjectsConnector::registerReceiver(Id::BRISKEN_NOTIFY, this, "1OnNotify(BriskenEvent&)", false);
    }

    bool registered = false;
    std::vector<std::pair<int, int>> sortRequests;
    std::vector<std::pair<int, bool>> loads;
    std::vector<int> events;

signals:
    // The command travels by non-const reference so that a receiver can fill it in, and Pull reads
    // it as soon as the emit returns. That works only while the connection is direct, not queued.
    void sortModelByCheck(SortCommand& command, QString const& modelId);
    void dataCountWasChanged(int count);

public slots:
    void OnSortRequest(SortCommand const& command) { sortRequests.emplace_back(command.sortType, command.direction); }
    void OnLoadPhotos(LaunchMode mode, bool needSelect) { loads.emplace_back(int(mode), needSelect); }
    void OnNotify(BriskenEvent& event) { events.push_back(event.GetType()); }
};

// Reports whatever count a test assigns; nothing is ever selected, and the selecting calls do
// nothing.
class CountingSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const&, bool) const override {}
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override {}
    int GetSelectedCount() const override { return 0; }
    int GetCount() const override { return count; }
    DataModels GetSelectedData(bool) const override { return {}; }
    int count = 0;
};

// Each test starts with empty preferences in files of its own, which a "restart" opens again.
class PanelWidgetsTest : public ::testing::Test {
protected:
    PanelWidgetsTest()
    {
        Restart();
        ui.selecter = &selecter;
    }

    ~PanelWidgetsTest() override
    {
        // The managers are unset here because a destructor's body runs before the members go, so
        // m_dir still exists at this point.
        App::Application::SetSettingsManager(nullptr);
        App::Application::SetProductSettingsManager(nullptr);
    }

    // Opens new managers on the same two paths. Widgets that already exist are not rebuilt, so
    // tests that check persistence destroy theirs in an inner scope first.
    void Restart()
    {
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("Brisken.ini")));
        App::Application::SetProductSettingsManager(App::SettingsManager::Create(m_dir.File("Product.ini")));
    }

    static QStringList Entries(SortByWidget const& widget)
    {
        QStringList entries;
        auto* combo = widget.findChild<QComboBox*>("sortComboBox");
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }

    // Asks the sort widgets for their current choice, as a model would. 99 is a marker: if no
    // widget answers for modelId, it comes back unchanged.
    SortCommand Pull(QString const& modelId)
    {
        SortCommand command;
        command.sortType = 99;
        emit peer.sortModelByCheck(command, modelId);
        return command;
    }

    // Declaration order matters: m_bus is built before peer registers its channels, m_dir before
    // the constructor's body asks it for paths, and ui before answerer takes its address.
    // Destruction runs the other way.
    BusReset m_bus;
    Kelvor::TestSupport::TempDir m_dir;
    PanelPeer peer;
    CountingSelecter selecter;
    TestUIController ui;
    ControllerAnswerer answerer{&ui};
};

TEST_F(PanelWidgetsTest, SortEntriesFollowTheItemType)
{
    ASSERT_TRUE(peer.registered);
    SortByWidget photos(ItemType::Photo, "ViewAllPhoto", "all");
    SortByWidget albums(ItemType::Album, "ViewAllAlbums", "albums");
    EXPECT_EQ(Entries(photos),
              (QStringList{"Date taken", "Date imported", "Location", "Name", "Format", "Path", "Camera Model"}));
    EXPECT_EQ(Entries(albums), (QStringList{"DateCreated", "First Name"}));
    EXPECT_FALSE(photos.GetCurrentSortDrection());
    // The key joins the class name, the screen name given to the constructor and a suffix, which
    // keeps the choices of two screens apart.
    EXPECT_EQ(photos.GetSettingsName(SortByWidget::TYPE), "Kelvor::Brisken::SortByWidget_ViewAllPhotoType");
}

TEST_F(PanelWidgetsTest, TheSortChoiceIsAnnouncedKeptPerScreenAndPulledAfterARestart)
{
    {
        SortByWidget photos(ItemType::Photo, "ViewAllPhoto", "all");
        SortByWidget album(ItemType::Photo, "ViewAlbum", "album");
        // Row 5 is "Path", whose sort type is 10. Choosing it announces {10, 0}, and the direction
        // click then announces the same type with the direction flipped, {10, 1}. The album widget
        // is left alone and must add nothing.
        photos.findChild<QComboBox*>("sortComboBox")->setCurrentIndex(5);
        photos.findChild<QToolButton*>("directionButton")->click();
        EXPECT_EQ(peer.sortRequests, (std::vector<std::pair<int, int>>{{10, 0}, {10, 1}}));
    }
    Restart();
    peer.sortRequests.clear();
    SortByWidget photos(ItemType::Photo, "ViewAllPhoto", "all");
    SortByWidget album(ItemType::Photo, "ViewAlbum", "album");
    EXPECT_TRUE(peer.sortRequests.empty()) << "restoring the choice announces nothing";

    // The restored choice is handed over only on request. "all" gets back 10 with its direction,
    // "album" still has the first entry's type 2, and "other" belongs to neither widget, so the
    // marker 99 survives.
    SortCommand const restored = Pull("all");
    EXPECT_EQ(restored.sortType, 10);
    EXPECT_EQ(restored.direction, SortCommand::Direction1);
    EXPECT_EQ(Pull("album").sortType, 2);
    EXPECT_EQ(Pull("other").sortType, 99);
}

TEST_F(PanelWidgetsTest, ThePanelControlsSitSideBySide)
{
    QWidget bar;
    auto* row = new QHBoxLayout(&bar);
    auto* back = new BackButtonWidget(IControlPanelBuilder::Initializer("backButtonWidget", {}));
    auto* add = new ButtonAddPhoto(LaunchMode::TopPanelButton);
    add->setText("+");
    auto* count = new PreviewCountWidget;
    count->Setup(3, 6, 6);
    // Adding a widget to the layout makes it a child of bar, which deletes it; none of them needs
    // a delete here.
    row->addWidget(back);
    row->addWidget(add);
    row->addWidget(new SortByWidget(ItemType::Photo, "ViewAllPhoto", "all"));
    row->addWidget(count);
    bar.resize(700, 40);
    bar.show();
    // Lets the layout run, so that the widths below are the ones really given to the widgets.
    QApplication::processEvents();
    for (QWidget* widget : {static_cast<QWidget*>(back), static_cast<QWidget*>(count)})
        EXPECT_GT(widget->width(), 0);
    TestSupport::SaveScreenshot(bar.grab(), "PanelWidgetsTest_Controls");
}

TEST_F(PanelWidgetsTest, AStoredSortIndexOutOfRangeLeavesTheFirstEntry)
{
    // The index has to be stored before the widgets are made. Photos have seven entries, rows 0 to
    // 6, so 7 is one past the end and row 0 (type 2) is used. Albums have two, so 1 is the last
    // valid row; the 7 expected for it is a sort type, not a row.
    auto settings = App::Application::GetSettingsManager();
    settings->WriteInt("Kelvor::Brisken::SortByWidget_ViewAllPhotoType", 7);
    settings->WriteInt("Kelvor::Brisken::SortByWidget_ViewAllAlbumsType", 1);
    SortByWidget photos(ItemType::Photo, "ViewAllPhoto", "all");
    SortByWidget albums(ItemType::Album, "ViewAllAlbums", "albums");
    EXPECT_EQ(Pull("all").sortType, 2);
    EXPECT_EQ(Pull("albums").sortType, 7);
}

struct CountSetup {
    char const* name;
    QVariant stored; // invalid: first start
    int minimum, maximum, defaultCount;
    // Count and slider position run in opposite directions. Within 3 to 6 they add up to 9, so
    // position 5 means 4 tiles in a row.
    int expectedCount;
    int expectedPosition;
};

class PreviewCountSetupTest : public PanelWidgetsTest, public ::testing::WithParamInterface<CountSetup> {};

TEST_P(PreviewCountSetupTest, SetupRestoresThePositionWithinTheRangeAndReturnsTheCount)
{
    CountSetup const& setup = GetParam();
    // An invalid variant writes nothing, so the key is absent, as on a first start.
    if (setup.stored.isValid())
        App::Application::GetProductSettingsManager()->Write("CountPreviewOnRow", setup.stored);
    PreviewCountWidget widget;
    // Attached before Setup, so the zero expected at the end covers signals raised while the
    // position is restored.
    QSignalSpy changes(&widget, &PreviewCountWidget::countChange);
    EXPECT_EQ(widget.Setup(setup.minimum, setup.maximum, setup.defaultCount), setup.expectedCount);
    auto* slider = widget.findChild<QSlider*>("countSlider");
    EXPECT_EQ(slider->value(), setup.expectedPosition);
    // A button is disabled when the slider stands at its end of the range; with equal bounds both
    // are.
    EXPECT_EQ(widget.findChild<QToolButton*>("minusButton")->isEnabled(), slider->value() != slider->minimum());
    EXPECT_EQ(widget.findChild<QToolButton*>("plusButton")->isEnabled(), slider->value() != slider->maximum());
    EXPECT_EQ(changes.count(), 0);
}

// What is stored is a position, not a count: 5 gives 9 - 5 = 4 tiles. An unusable value falls back
// to the default count instead of the nearest bound: 9 gives 6 tiles at position 3, where clamping
// would give position 6 and 3 tiles. With equal bounds the default 4 lies outside the range and
// becomes 5. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Positions, PreviewCountSetupTest,
                         ::testing::Values(CountSetup{"FirstStart", QVariant(), 3, 6, 6, 6, 3},
                                           CountSetup{"StoredFive", QVariant(5), 3, 6, 6, 4, 5},
                                           CountSetup{"StoredNine", QVariant(9), 3, 6, 6, 6, 3},
                                           CountSetup{"StoredZero", QVariant(0), 3, 6, 6, 6, 3},
                                           CountSetup{"StoredText", QVariant("wide"), 3, 6, 6, 6, 3},
                                           CountSetup{"EqualBounds", QVariant(), 5, 5, 4, 5, 5},
                                           CountSetup{"SwappedBounds", QVariant(4), 6, 3, 6, 6, 6}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(PanelWidgetsTest, TheButtonsMoveTheSliderAndTheTilesPerRowStayAcrossARestart)
{
    {
        PreviewCountWidget widget;
        widget.Setup(3, 6, 6);
        QSignalSpy changes(&widget, &PreviewCountWidget::countChange);
        auto* plus = widget.findChild<QToolButton*>("plusButton");
        // Setup starts at position 3 with 6 tiles. Two plus clicks give 5 and then 4 tiles; minus
        // goes back to 5, and two more plus clicks reach position 6 with 3 tiles, where plus is
        // disabled. The last minus leaves position 5, which is 4 tiles.
        plus->click();
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes.at(0).at(0).toInt(), 5);
        plus->click();
        EXPECT_EQ(changes.at(1).at(0).toInt(), 4);
        widget.findChild<QToolButton*>("minusButton")->click();
        plus->click();
        plus->click();
        EXPECT_FALSE(plus->isEnabled());
        widget.findChild<QToolButton*>("minusButton")->click();
    }
    Restart();
    PreviewCountWidget widget;
    EXPECT_EQ(widget.Setup(3, 6, 6), 4);
    // The setting holds the slider's position 5, while Setup returned the matching count 4.
    EXPECT_EQ(App::Application::GetProductSettingsManager()->ReadInt("CountPreviewOnRow", 0), 5);
}

// Each button's tip and accessible name say what its click does to the tiles: minus puts one more in
// a row, so each is smaller; plus one fewer, so each is larger.
TEST_F(PanelWidgetsTest, EachTileSizeButtonSaysWhatItDoesToTheTiles)
{
    struct Button {
        char const* name;
        char const* tip;
        int tilesMore;
    };
    for (Button const button : {Button{"minusButton", "Smaller tiles", 1}, Button{"plusButton", "Larger tiles", -1}}) {
        PreviewCountWidget widget;
        // The count is read, not assumed to be the default 5, because both rounds share one
        // setting. The minus round goes from 5 to 6 tiles and leaves position 3 stored, so the
        // plus round starts at 6 and goes to 5.
        int const before = widget.Setup(3, 6, 5);
        QSignalSpy changes(&widget, &PreviewCountWidget::countChange);
        auto* tool = widget.findChild<QToolButton*>(button.name);
        tool->click();
        ASSERT_EQ(changes.count(), 1) << button.name;
        EXPECT_EQ(changes.at(0).at(0).toInt() - before, button.tilesMore) << button.name;
        EXPECT_EQ(tool->toolTip(), button.tip);
        EXPECT_EQ(tool->accessibleName(), button.tip);
    }
}

TEST_F(PanelWidgetsTest, TheControlIsOnlyEnabledWithItemsOnAScreenThatAllowsIt)
{
    PreviewCountWidget widget;
    widget.Setup(3, 6, 6);
    ui.state = BriskenState::ViewAllPhoto;
    emit peer.dataCountWasChanged(12);
    EXPECT_TRUE(widget.isEnabled());
    emit peer.dataCountWasChanged(0);
    EXPECT_FALSE(widget.isEnabled());

    // The last announced count was 0, so the control can come back on only if the selecter's count
    // is used. The single photo state must still disable it although there are 3 items.
    selecter.count = 3;
    BriskenEvent viewPhoto(BriskenEvent::StateChanged, {{BriskenEvent::KEY_STATE, int(BriskenState::ViewPhoto)}});
    widget.HandleBriskenEvent(viewPhoto);
    EXPECT_FALSE(widget.isEnabled());
    BriskenEvent grid(BriskenEvent::StateChanged, {{BriskenEvent::KEY_STATE, int(BriskenState::ViewAllPhoto)}});
    widget.HandleBriskenEvent(grid);
    EXPECT_TRUE(widget.isEnabled());
}

TEST(PhotoCountFrame, FloatsInTheCornerAndCountsInTheWordsOfTheItems)
{
    QWidget area;
    area.resize(1000, 700);
    area.show();
    PhotoCountFrame frame(&area);
    frame.Show({"photo", "photos"}, 3);
    EXPECT_EQ(frame.GetLabel()->text(), "Selected: 3 photos");
    // The frame keeps 24 pixels from the right and bottom edges: 1000 - 24 = 976 and 700 - 24 =
    // 676. After the resize the same margin gives 776 and 576.
    EXPECT_EQ(frame.pos(), QPoint(976 - frame.width(), 676 - frame.height()));
    EXPECT_TRUE(frame.testAttribute(Qt::WA_TransparentForMouseEvents));

    frame.Show({"album", "albums"}, 1);
    EXPECT_EQ(frame.GetLabel()->text(), "Selected: 1 album");
    area.resize(800, 600);
    frame.UpdatePosition();
    EXPECT_EQ(frame.pos(), QPoint(776 - frame.width(), 576 - frame.height()));
}

TEST(Saturate, KeepsValuesWithinTheBounds)
{
    EXPECT_EQ(Saturate(7, 3, 6), 6);
    EXPECT_EQ(Saturate(1, 3, 6), 3);
    EXPECT_EQ(Saturate(4.5, 3.0, 6.0), 4.5);
    // Unsigned operands need a comparison, since 2u - 3u wraps round to a large value instead of
    // going negative.
    EXPECT_EQ(Saturate(2u, 3u, 6u), 3u);
}

TEST_F(PanelWidgetsTest, TheAddButtonLoadsPhotosOrBeginsChoosingThem)
{
    ButtonAddPhoto button(LaunchMode::TopPanelButton);
    auto const actions = button.GetMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "ADD_PHOTO_FROM_BRISKEN");

    // The second action asks for a load and raises no event; the first raises the event and must
    // not add another load, so the list still has one entry at the end.
    actions[1]->trigger();
    EXPECT_EQ(peer.loads, (std::vector<std::pair<int, bool>>{{10, true}}));
    EXPECT_TRUE(peer.events.empty());
    actions[0]->trigger();
    EXPECT_EQ(peer.events, std::vector<int>{BriskenEvent::BeginChoosePhoto});
    EXPECT_EQ(peer.loads.size(), 1u);
}

// Marks every text of the panels' translation contexts, as a loaded language would.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and Qt sends no LanguageChange when an
    // empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        QString const name(context);
        if (name.startsWith("Kelvor::Brisken::") || name == "SortByWidget")
            return QString("T:") + source;
        // A null string tells Qt that there is no translation here, so the source text is kept; an
        // empty but non-null one would blank it.
        return QString();
    }
};

TEST_F(PanelWidgetsTest, ALanguageChangeTranslatesEveryActionEntryAndLabelByItsOwnKey)
{
    ButtonAddPhoto button(LaunchMode::TopPanelButton);
    // An action added after construction, with its key in the NAME property, has to be translated
    // along with the built-in ones.
    auto* late = new QAction(button.GetMenu());
    late->setProperty(Sorvent::PropertyConstants::NAME, "LATE_KEY");
    button.AddAction(late);
    SortByWidget sort(ItemType::Album, "ViewAllAlbums", "albums");
    sort.findChild<QComboBox*>("sortComboBox")->setCurrentIndex(1);
    BackButtonWidget back(IControlPanelBuilder::Initializer("backButtonWidget", {}));

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // QApplication posts the language change to top-level widgets, so the queue is emptied by hand
    // before any text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList texts;
    for (QAction* action : button.GetMenu()->actions())
        texts << action->text();
    QStringList entries;
    auto* combo = sort.findChild<QComboBox*>("sortComboBox");
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    QString const backText = back.findChild<QLabel*>("label")->text();
    QString const sortLabel = sort.findChild<QLabel*>("sortBylabel")->text();
    // Texts are collected before this, because removing a translator raises another language
    // change.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(texts, (QStringList{"T:ADD_PHOTO_FROM_BRISKEN", "T:LOAD_PHOTO", "T:LATE_KEY"}));
    EXPECT_EQ(entries, (QStringList{"T:DateCreated", "T:First Name"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(backText, "T:Back");
    EXPECT_EQ(sortLabel, "T:Sort by");
}

TEST(ButtonWithActionMenu, TheMenuOpensCentredTenPixelsUnderTheButton)
{
    // A 100 x 30 button at (300, 50): bottom centre (350, 80); a 180 pixel menu goes to (260, 90).
    EXPECT_EQ(ButtonWithActionMenu::MenuPosition(QPoint(350, 80), 180), QPoint(260, 90));
}

TEST(BackButtonWidget, TheArrowRunsTheClickFunctionAndTheLabelDoesNot)
{
    int clicks = 0;
    BackButtonWidget back(IControlPanelBuilder::Initializer("backButtonWidget", [&] { ++clicks; }));
    EXPECT_EQ(back.objectName(), "backButtonWidget");
    EXPECT_EQ(back.findChild<QLabel*>("label")->text(), "Back");
    // Only the arrow button is wired to the function, so a click on the text must leave the
    // counter at 0.
    QTest::mouseClick(back.findChild<QLabel*>("label"), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    back.findChild<QToolButton*>("btnBack")->click();
    EXPECT_EQ(clicks, 1);

    // With no function given there is nothing to run, and the click simply has to return.
    BackButtonWidget idle(IControlPanelBuilder::Initializer("backButtonWidget", {}));
    idle.findChild<QToolButton*>("btnBack")->click();
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "PanelWidgetsTest.moc"
