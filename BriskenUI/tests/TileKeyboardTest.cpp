/*
 * Drives a page of photo tiles with key presses and clicks, then checks which tile is current,
 * what is selected, what was opened and where the marker is drawn. The fixture fills the grid with
 * 21 photos and notes which model rows hold tiles, so a test names a tile by its line and its
 * place in that line. The controller's selecter keeps just the ids it was last given, and a
 * receiver on the objects connector records opened tiles. The layout has to settle after the page
 * is resized or sorted before its tiles or rows are looked at.
 */
#include "ControllerAnswerer.h"
#include "TileGridFixture.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/UI/Tiles/TileButtonBase.h"
#include "BriskenUI/UI/Tiles/TileKeyboardNavigator.h"

#include "SorventUtil/ToolButtonWithImage.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// The selection as the application controller keeps it: SelectItems with true replaces it.
class ReplacingSelecter : public ISelecter {
public:
    // The flag is ignored, so a call with false would replace the list as well. A test therefore
    // sees the ids of the last call alone, in the order they were passed.
    void SelectItems(std::vector<QString> const& ids, bool) const override { selected = ids; }
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override { selected.clear(); }
    int GetSelectedCount() const override { return static_cast<int>(selected.size()); }
    int GetCount() const override { return 0; }
    DataModels GetSelectedData(bool) const override { return {}; }

    // Mutable because the interface declares SelectItems const although this one stores its
    // argument.
    mutable std::vector<QString> selected;
};

class SelectingController : public TestUIController {
public:
    ISelecter* GetSelecter() override { return &selecter; }
    ReplacingSelecter selecter;
};

// What the grid sends to the screen state machine when a tile is opened.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    OpenRecorder()
    {
        // Only events sent while a recorder exists are seen, so a test makes it before the key
        // that should open a tile.
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                 SLOT(OnNotify(BriskenEvent&)), false);
    }
    std::vector<QString> opened;

public slots:
    void OnNotify(BriskenEvent& event)
    {
        // Other events may pass through the same slot; leaving them out keeps `opened` to the ids
        // of opened tiles, in order.
        if (event.GetType() == BriskenEvent::PreviewItemClicked)
            opened.push_back(event.GetStringValue(BriskenEvent::KEY_ID));
    }
};

// Three days of seven photos, three tiles a line: each day is a header and lines of three, three and one.
class TileKeyboardTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        answerer = std::make_unique<ControllerAnswerer>(&selecting);
        AddPhotos(3, 7);
        MakeModel(SystemID::AllPhotos, 3);
        page.reset(new PreviewViewPage(selecting, nullptr));
        AddPanel(page->GetSubTopStackedWidget(), 40);
        AddPanel(page->GetUnderSubTopStackedWidget(), 0);
        // At this height the whole grid fits, which the PageDown and PageUp cases of the move
        // tests count on. The paging test shrinks the page to 420 to get a grid that scrolls.
        page->resize(640, 2600);
        page->show();
        page->SetPreviewModel(model.get());
        Settle();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(RoleItemType).value<IItemModelPreview::Type>() == IItemModelPreview::Row)
                lines.push_back(row);
        // Three days of three lines make nine. A fatal failure in SetUp keeps the test body from
        // running, so no test indexes a shorter `lines`.
        ASSERT_EQ(lines.size(), 9u);
    }

    // Tile `tile` of the `line`-th line of tiles.
    QString Id(int line, int tile) const
    {
        return model->index(lines[static_cast<size_t>(line)], 0)
            .data(RoleItemRow)
            .value<IItemModelRow::Ptr>()
            ->GetData(static_cast<size_t>(tile))
            .id;
    }

    // The line of tiles that holds the tile; -1 when none does.
    int LineOf(QString const& id) const
    {
        // Used where the target line depends on the height of the screen and a test can only give
        // bounds for it.
        for (std::size_t line = 0; line < lines.size(); ++line) {
            auto const* row = model->index(lines[line], 0).data(RoleItemRow).value<IItemModelRow::Ptr>();
            for (std::size_t tile = 0; tile < row->GetCount(); ++tile)
                if (row->GetId(tile) == id)
                    return static_cast<int>(line);
        }
        return -1;
    }

    // Sends each key to the view itself, whichever widget has the focus, and finishes its press
    // and release before the next one.
    void Keys(std::vector<std::pair<int, Qt::KeyboardModifiers>> const& keys)
    {
        for (auto const& [key, modifiers] : keys)
            QTest::keyClick(View(), static_cast<Qt::Key>(key), modifiers);
    }

    // The page must have a navigator among its children, since the result of the search is
    // dereferenced as it is.
    TileKeyboardNavigator& Navigator() const { return *page->findChild<TileKeyboardNavigator*>(); }

    // Declared before `answerer`, which is given its address, so that the answerer is destroyed
    // first.
    SelectingController selecting;
    std::unique_ptr<ControllerAnswerer> answerer;
    std::vector<int> lines;
};

constexpr auto NONE = Qt::NoModifier;
constexpr auto SHIFT = Qt::ShiftModifier;

// Keys pressed on a fresh grid and the tile they should end on. With no current tile yet, the
// first arrow is spent on making the first tile current: Right, Right ends on tile 1, not on tile
// 2.
struct MoveCase {
    char const* name;
    std::vector<int> keys;
    // Counted over all days without the headers, 0 to 8, as Id() takes it.
    int line;
    int tile;
};

class TileKeyboardMoveTest : public TileKeyboardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TileKeyboardMoveTest, ArrowsMoveTheCurrentTileOverLinesAndPastDayHeaders)
{
    for (int key : GetParam().keys)
        QTest::keyClick(View(), static_cast<Qt::Key>(key));
    EXPECT_EQ(page->GetCurrentTileId(), Id(GetParam().line, GetParam().tile));
    EXPECT_TRUE(selecting.selecter.selected.empty()) << "moving alone selects nothing";
}

// The single tile on the third line of each day gives the edge cases. Eight times Right lands on
// (0,0), then walks the six other photos of the day and reaches (3,0). In the PageUp case the keys
// go (0,0), (8,0), (7,0), (7,1) and then (0,1), so the column is kept over the whole jump.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, TileKeyboardMoveTest,
    ::testing::Values(
        MoveCase{"FirstKeyShowsWhereTheKeyboardIs", {Qt::Key_Down}, 0, 0},
        MoveCase{"RightMovesOneTile", {Qt::Key_Right, Qt::Key_Right}, 0, 1},
        MoveCase{"RightGoesOnToTheNextLine", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 1, 0},
        MoveCase{"RightCrossesTheDayHeader",
                 {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                  Qt::Key_Right, Qt::Key_Right},
                 3,
                 0},
        MoveCase{"LeftAtTheFirstTileStays", {Qt::Key_Right, Qt::Key_Left}, 0, 0},
        MoveCase{"DownKeepsTheColumn", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, 1, 2},
        MoveCase{"DownToAShorterLineTakesItsLastTile",
                 {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down},
                 2,
                 0},
        MoveCase{"DownSkipsTheDayHeader", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 3, 0},
        MoveCase{"UpGoesBackOverTheHeader",
                 {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up},
                 2,
                 0},
        MoveCase{"LeftGoesToTheEndOfThePreviousLine", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}, 0, 2},
        MoveCase{"EndGoesToTheLastTile", {Qt::Key_Right, Qt::Key_End}, 8, 0},
        MoveCase{"HomeGoesToTheFirstTile", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Home}, 0, 0},
        MoveCase{"PageDownOnAGridThatFitsGoesToTheLastLine", {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown}, 8, 0},
        MoveCase{"PageUpOnAGridThatFitsGoesToTheFirstLine",
                 {Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_Right, Qt::Key_PageUp},
                 0,
                 1},
        MoveCase{"DownAtTheLastLineStays",
                 {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                  Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
                 8,
                 0}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(TileKeyboardTest, ShiftExtendsTheSelectionFromWhereItStarted)
{
    // The two plain moves leave the start at (0,1); the Shift moves go to (0,2) and (1,2). The
    // selection is every photo between both ends in reading order, not a rectangle of columns, so
    // (1,0) is in it.
    Keys({{Qt::Key_Right, NONE}, {Qt::Key_Right, NONE}, {Qt::Key_Right, SHIFT}, {Qt::Key_Down, SHIFT}});
    EXPECT_EQ(selecting.selecter.selected, (std::vector<QString>{Id(0, 1), Id(0, 2), Id(1, 0), Id(1, 1), Id(1, 2)}));

    // The current tile goes from (1,2) over (0,2) and (0,1) to (0,0), one before the start. The
    // start stays selected and the ids still come in grid order, not in the order of the moves.
    Keys({{Qt::Key_Up, SHIFT}, {Qt::Key_Left, SHIFT}, {Qt::Key_Left, SHIFT}});
    EXPECT_EQ(selecting.selecter.selected, (std::vector<QString>{Id(0, 0), Id(0, 1)})) << "back past the start";

    // Plain Right goes from (0,0) to (0,1) and makes that the new start, so (0,0) drops out of the
    // next range.
    Keys({{Qt::Key_Right, NONE}, {Qt::Key_Right, SHIFT}});
    EXPECT_EQ(selecting.selecter.selected, (std::vector<QString>{Id(0, 1), Id(0, 2)})) << "a plain move starts anew";
}

TEST_F(TileKeyboardTest, ReturnOpensTheCurrentTileAsADoubleClickDoes)
{
    OpenRecorder recorder;
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_TRUE(recorder.opened.empty()) << "no current tile yet";

    // The steps are (0,0), (0,1), (1,1) and (2,0); the last one takes the only tile of the short
    // line.
    Keys({{Qt::Key_Right, NONE}, {Qt::Key_Right, NONE}, {Qt::Key_Down, NONE}, {Qt::Key_Down, NONE}});
    ASSERT_EQ(page->GetCurrentTileId(), Id(2, 0));
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(recorder.opened, std::vector<QString>{Id(2, 0)});
    // The plain moves selected nothing, so this selection comes from Return.
    EXPECT_EQ(selecting.selecter.selected, std::vector<QString>{Id(2, 0)});
}

TEST_F(TileKeyboardTest, AClickedTileBecomesTheCurrentOneAndTheFrameFollowsIt)
{
    auto* line = qobject_cast<ItemRowTiles*>(EditorOf(lines[3]));
    ASSERT_NE(line, nullptr);
    TileButtonBase* tile = line->Tile(1);
    // The click goes to the viewport at the tile's place, not to the tile's own widget; the next
    // test covers a click that the tile receives itself.
    QPoint const centre = tile->mapTo(View()->viewport(), tile->rect().center());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(page->GetCurrentTileId(), Id(3, 1));
    ASSERT_TRUE(Navigator().IsMarkerShown());
    // The marker's area is in viewport coordinates, so the tile's corner has to be mapped there
    // before the two can be compared.
    EXPECT_EQ(Navigator().MarkerArea(), QRect(tile->mapTo(View()->viewport(), QPoint(0, 0)), tile->size()));

    QTest::keyClick(View(), Qt::Key_Right);
    TileButtonBase* next = line->Tile(2);
    EXPECT_EQ(Navigator().MarkerArea(), QRect(next->mapTo(View()->viewport(), QPoint(0, 0)), next->size()));
}

// The tile's picture, which a person clicks.
QWidget* PictureOf(TileButtonBase* tile)
{
    // A tile without a picture child stands in for it, so the caller has a widget to click either
    // way.
    QWidget* picture = tile->findChild<Sorvent::ToolButtonWithImage*>();
    return picture ? picture : tile;
}

TEST_F(TileKeyboardTest, AClickOnATileItselfGivesTheGridTheKeyboardAtThatTile)
{
    OpenRecorder recorder;
    // The keyboard starts out in another window, so finding it at the view afterwards shows that
    // the click brought it there.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.setFocus();
    page->activateWindow();
    auto* line = qobject_cast<ItemRowTiles*>(EditorOf(lines[3]));
    ASSERT_NE(line, nullptr);
    QWidget* picture = PictureOf(line->Tile(1));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_EQ(page->GetCurrentTileId(), Id(3, 1));
    EXPECT_EQ(QApplication::focusWidget(), View());
    ASSERT_TRUE(Navigator().IsMarkerShown());

    // Keys as the window system delivers them: to the widget that has the keyboard.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    // Right goes from (3,1) to (3,2), and Down keeps that column on the next line.
    EXPECT_EQ(page->GetCurrentTileId(), Id(4, 2));
    TileButtonBase* ringed = qobject_cast<ItemRowTiles*>(EditorOf(lines[4]))->Tile(2);
    EXPECT_EQ(Navigator().MarkerArea(), QRect(ringed->mapTo(View()->viewport(), QPoint(0, 0)), ringed->size()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(recorder.opened, std::vector<QString>{Id(4, 2)});
}

TEST_F(TileKeyboardTest, PageDownAndUpMoveByAScreenInTheColumn)
{
    page->resize(640, 420);
    Settle();
    Keys({{Qt::Key_Right, NONE}, {Qt::Key_Right, NONE}});
    ASSERT_EQ(page->GetCurrentTileId(), Id(0, 1));
    QTest::keyClick(View(), Qt::Key_PageDown);
    int const line = LineOf(page->GetCurrentTileId());
    EXPECT_GT(line, 1) << "more than a line";
    EXPECT_LT(line, 8) << "less than the whole grid";
    // The marker is waited for because it need not be back at once after a jump that scrolls the
    // grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Navigator().IsMarkerShown(); }, 2000));
    EXPECT_TRUE(View()->viewport()->rect().intersects(Navigator().MarkerArea())) << "scrolled to it";
    QTest::keyClick(View(), Qt::Key_PageUp);
    EXPECT_EQ(LineOf(page->GetCurrentTileId()), 0);
}

// Pages of four photos for the test, whose rest starts late enough to be seen still to come.
struct SmallPages {
    // These settings are static and would outlast the test, so the destructor sets them again even
    // when an assertion ends the test early. It writes fixed numbers, not the ones it found, so
    // they must stay the values that other tests expect.
    SmallPages()
    {
        ModelPreview::SetPageSizes(4, 4);
        ModelPreview::SetRestDelay(1000);
    }
    ~SmallPages()
    {
        ModelPreview::SetPageSizes(300, 1000);
        ModelPreview::SetRestDelay(250);
    }
};

int TilesShown(QAbstractItemModel const& model)
{
    int tiles = 0;
    // Adds up the tiles of the rows read so far; headers add nothing, so the sum reaches 21 once
    // the whole grid is there.
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.index(r, 0).data(RoleItemType).value<IItemModelPreview::Type>() & IItemModelPreview::Row)
            tiles += model.index(r, 0).data(RoleCount).toInt();
    return tiles;
}

TEST_F(TileKeyboardTest, TheCurrentTileStaysWhileAnotherSortReadsTheGridAgainInPages)
{
    // The first tile of the latest day: earlier first, it comes with the last page.
    Keys({{Qt::Key_Right, NONE}});
    // Taken before the sort, because Id() goes by the rows of the first order and could name
    // another photo afterwards.
    QString const current = Id(0, 0);
    ASSERT_EQ(page->GetCurrentTileId(), current);
    // Made after the grid was first filled, so the small pages and the delay apply to the second
    // reading alone.
    SmallPages pages;
    SortCommand earlierFirst;
    earlierFirst.sortType = SortCommand::SortDateTaken;
    earlierFirst.direction = SortCommand::Direction1;
    model->setData({}, QVariant::fromValue(earlierFirst), RoleSortCommand);
    Settle();
    // Makes sure the second reading is still under way; otherwise the next check would not test a
    // current tile that is absent from the grid.
    ASSERT_LT(TilesShown(*model), 21);
    EXPECT_EQ(page->GetCurrentTileId(), current) << "the current tile is still to come";

    ASSERT_TRUE(QTest::qWaitFor([&] { return TilesShown(*model) == 21; }, 5000));
    Settle();
    EXPECT_EQ(page->GetCurrentTileId(), current);
    DataModels const shown = model->data({}, RoleAllDataWithLost).value<DataModels>();
    auto const at = std::find_if(shown.begin(), shown.end(), [&](DataModel const& p) { return p.id == current; });
    ASSERT_NE(at, shown.end());
    QTest::keyClick(View(), Qt::Key_Left);
    // The expected neighbour comes from the model's full list in its new order. If the current
    // photo came first there, Left would have to stay on it.
    EXPECT_EQ(page->GetCurrentTileId(), at == shown.begin() ? current : std::prev(at)->id)
        << "the keys go on from the current tile";
}

TEST_F(TileKeyboardTest, KeysWithControlAreLeftToTheShortcuts)
{
    // A plain Right would make the first tile current, so an empty id shows that the key was not
    // taken as a move.
    Keys({{Qt::Key_Right, Qt::ControlModifier}});
    EXPECT_TRUE(page->GetCurrentTileId().isEmpty());
}

// A page destroys its grid before the navigator made after it; the grid's last events reach the
// navigator while the grid is half destroyed, and must not call into it (the sanitizer build sees it).
TEST(TileKeyboardLifetimeTest, TheNavigatorOutlivesTheGridItWatchesWithoutCallingIntoIt)
{
    auto page = std::make_unique<QWidget>();
    // The order of creation matters: QObject deletes children in the order they were added, so the
    // view goes first and the navigator is still alive to get its last events.
    auto* view = new QListView(page.get());
    auto* navigator = new TileKeyboardNavigator(*view, page.get());
    page->show();
    QPointer<TileKeyboardNavigator> watched = navigator;
    page.reset();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TileKeyboardTest.moc"
