/*
 * Tests the parts of the photo grid apart from the page: row sizes and the tiles under a span,
 * shortened titles, group headers, the delegate, rows of tiles and tile settings. Size and row
 * tests run over a real model filled through the shared fixture, while header and delegate tests
 * use hand-made lines with just the roles they need. Expected pixels rest on side margins of 18
 * and gaps of 10. A row reports a rename on a later turn of the event loop, so those tests process
 * events before the final count.
 */
#include "TileGridFixture.h"

#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Tiles/IPersistentEditorOpener.h"
#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"
#include "BriskenUI/UI/Tiles/TileDelegate.h"
#include "BriskenUI/UI/Tiles/TileFactory.h"

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"

#include "SorventUtil/ClickableLabel.h"

#include <QCheckBox>
#include <QLayout>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

// Held as an int so that it can stand in one list with sums of bits such as 2 | 4 and pass through
// Kind.
int const ROW = IItemModelPreview::Row;

// An invalid kind leaves RoleItemType unset, which is a case of its own for the delegate. The
// caller must hand the item to a model, which then owns it.
QStandardItem* Line(QVariant kind)
{
    auto* line = new QStandardItem;
    if (kind.isValid())
        line->setData(kind, RoleItemType);
    return line;
}

// Stored as the enum type, because readers ask for value<IItemModelPreview::Type>() and would not
// get the kind from a plain int. The cast lets tests combine bits.
QVariant Kind(int kind)
{
    return QVariant::fromValue(static_cast<IItemModelPreview::Type>(kind));
}

// --- size helper over the real model -------------------------------------------------------------

struct GeometryCase {
    int width;
    int tilesPerRow;
    bool scrollBar;
    int tileWidth;
    int photoRowHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GeometryCase.
void PrintTo(GeometryCase const& c, std::ostream* out)
{
    *out << c.width << " wide, " << c.tilesPerRow << " tiles, scroll bar " << c.scrollBar;
}

class SizeHelperTest : public TileGridFixture {
protected:
    // Call after MakeModel. The view is shown and events are processed before the helper is built,
    // so that the layout has settled before anything is measured.
    void Show(int width, bool scrollBar)
    {
        view = std::make_unique<QListView>();
        view->setModel(model.get());
        // The policy is forced either way, so the bar does not depend on how many rows there are.
        // The two cases of width 1000 differ by the bar alone: their rows are 113 and 112 high.
        view->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view->resize(width, 300);
        view->show();
        QApplication::processEvents();
        helper = std::make_unique<PreviewSizeHelper>(*view);
    }

    // Returns -1 when the model has no row of tiles; callers assert on the result before using it.
    int FirstRowOfTiles() const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(RoleItemType).value<IItemModelPreview::Type>() == IItemModelPreview::Row)
                return row;
        }
        return -1;
    }

    int LineHeight(int row) const { return helper->SizeHint(QStyleOptionViewItem(), model->index(row, 0)).height(); }

    std::unique_ptr<QListView> view;
    // Built from *view, hence declared after it and destroyed before it.
    std::unique_ptr<PreviewSizeHelper> helper;
};

class SizeHelperGeometryTest : public SizeHelperTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(SizeHelperGeometryTest, PhotoRowsAndHeadersHaveTheirHeights)
{
    auto const param = GetParam();
    AddPhotos(2, 4);
    MakeModel(SystemID::AllPhotos, param.tilesPerRow);
    Show(param.width, param.scrollBar);
    int const row = FirstRowOfTiles();
    // Strictly above 0, because the line before this row is read below as its header.
    ASSERT_GT(row, 0);
    EXPECT_EQ(LineHeight(row), param.photoRowHeight);
    EXPECT_EQ(LineHeight(row - 1), PreviewSizeHelper::HEADER_HEIGHT);
    // The hint spans the full width of the view, even in the case where a scroll bar takes part of
    // it.
    EXPECT_EQ(helper->SizeHint(QStyleOptionViewItem(), model->index(row, 0)).width(), param.width);

    ItemRowTiles editor(controller, model->index(row, 0), nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, param.width, param.photoRowHeight);
    helper->UpdateGeometry(&editor, option, model->index(row, 0));
    EXPECT_EQ(editor.height(), param.photoRowHeight);
    // The bottom margin of 10 lies inside the row's height and forms the gap to the next row.
    EXPECT_EQ(editor.layout()->contentsMargins(), QMargins(18, 0, 18, 10));
    EXPECT_EQ(editor.layout()->spacing(), 10);
}

// Without a bar, 1000 - 2 * 18 - 5 * 10 leaves 914, and 914 / 6 gives tiles of 152. For 800 and
// three tiles it is 800 - 36 - 20 = 744, and 744 / 3 = 248.
INSTANTIATE_TEST_SUITE_P(Widths, SizeHelperGeometryTest,
                         ::testing::Values(GeometryCase{1000, 6, false, 152, 113},
                                           GeometryCase{1000, 6, true, 150, 112},
                                           GeometryCase{800, 3, false, 248, 179}));

TEST_F(SizeHelperTest, AlbumRowsHaveSquareTiles)
{
    for (auto const& name : {"A", "B", "C"})
        catalogue.AddAlbum(name, false);
    MakeModel(SystemID::AllAlbums, 6);
    Show(1000, false);
    int const row = FirstRowOfTiles();
    // Unlike the photo test, row 0 is accepted here, as no header line is read.
    ASSERT_GE(row, 0);
    // A square tile of 152 plus the bottom margin of 10.
    EXPECT_EQ(LineHeight(row), 162);
}

TEST_F(SizeHelperTest, TilesUnderASpan)
{
    AddPhotos(1, 4);
    MakeModel(SystemID::AllPhotos, 6);
    Show(1000, false);
    int const row = FirstRowOfTiles();
    ASSERT_EQ(model->index(row, 0).data(RoleCount).toInt(), 4);
    // GetTilesNumber takes global x positions, so every span below is offset by the view's place
    // on the screen.
    int const x0 = view->mapToGlobal(QPoint(0, 0)).x();
    // The pitch is a tile of 152 plus a gap of 10. Counted from `left`, tile 0 covers 0 to 151 and
    // tile 1 starts at 162.
    int const left = x0 + 18, right = x0 + 1000 - 18, pitch = 162;
    using Range = std::pair<int, int>;
    // A span lying wholly in a side margin touches no tile and gives (-1, -1).
    EXPECT_EQ(helper->GetTilesNumber(x0, left, row), Range(-1, -1));
    EXPECT_EQ(helper->GetTilesNumber(right, right + 50, row), Range(-1, -1));
    // The row has room for six tiles but holds four, so the full width ends at index 3.
    EXPECT_EQ(helper->GetTilesNumber(x0, x0 + 1000, row), Range(0, 3));
    EXPECT_EQ(helper->GetTilesNumber(left + pitch + 5, left + pitch + 100, row), Range(1, 1));
    // Here the span lies in the gap between tiles 0 and 1. The result has its first index above
    // its last, so a loop from first to last runs zero times; callers must not expect (-1, -1) for
    // every empty result.
    EXPECT_EQ(helper->GetTilesNumber(left + 153, left + 160, row), Range(1, 0));
    // The fifth place starts at 4 * 162 = 648 from `left`; it is empty in this row, so nothing is
    // found.
    EXPECT_EQ(helper->GetTilesNumber(left + 4 * pitch + 5, right, row), Range(-1, -1));
    // A row past the end of the model is answered like a miss.
    EXPECT_EQ(helper->GetTilesNumber(x0, x0 + 1000, model->rowCount() + 3), Range(-1, -1));
    EXPECT_EQ(helper->GetSpacing(), QSize(10, 10));
}

// --- shortener -------------------------------------------------------------------------------------

class ShortenerRoomTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShortenerRoomTest, RoomIsTwoThirdsOfTheTrackedWidth)
{
    QWidget tracked, label;
    tracked.resize(GetParam().first, 20);
    Shortener const shortener(&tracked);
    QString const text = QString("a long group title ").repeated(10);
    auto const [shown, toolTip] = shortener.GetElideStr(text, &label, Qt::ElideRight);
    // The label's font is used for measuring; the tracked widget supplies only the width.
    EXPECT_EQ(shown, QFontMetrics(label.font()).elidedText(text, Qt::ElideRight, GetParam().second));
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(shown), GetParam().second);
    // Ten repeats are too long for each width tested, so the text is cut in every case and the
    // full text comes back as the tool tip.
    EXPECT_NE(shown, text);
    EXPECT_EQ(toolTip, text);
    EXPECT_EQ(shortener.GetTrackedWidget(), &tracked);
}

// Two thirds are rounded down: 301 * 2 / 3 = 200.67 gives 200, and 302 * 2 / 3 = 201.33 gives 201.
// Width 0 leaves no room at all.
INSTANTIATE_TEST_SUITE_P(Widths, ShortenerRoomTest,
                         ::testing::Values(std::make_pair(300, 200), std::make_pair(301, 200), std::make_pair(302, 201),
                                           std::make_pair(0, 0)));

TEST(ShortenerTest, FittingAndEmptyTextsComeBackWhole)
{
    QWidget tracked, label;
    tracked.resize(600, 20);
    Shortener const shortener(&tracked);
    // An empty tool tip tells the caller that nothing was cut.
    EXPECT_EQ(shortener.GetElideStr("Trip", &label, Qt::ElideLeft), std::make_pair(QString("Trip"), QString()));
    EXPECT_EQ(shortener.GetElideStr("", &label, Qt::ElideLeft), std::make_pair(QString(), QString()));
    // The room is 600 * 2 / 3 = 400 pixels. ElideLeft cuts the start of the text, so the ellipsis
    // comes first.
    QString const text = QString("x").repeated(500);
    EXPECT_TRUE(shortener.GetElideStr(text, &label, Qt::ElideLeft).first.startsWith(QChar(0x2026)));
}

// --- group header ------------------------------------------------------------------------------------

DataModel At(QString const& country, QString const& place)
{
    // The place serves as the item's name too. A new id for each call keeps several items of one
    // place distinct.
    DataModel item(place, PhotoCatalogue::NewId(), ItemType::Photo);
    item.geo = DataModel::GeoInfo(1, place, country);
    return item;
}

class HeaderTest : public ::testing::Test {
protected:
    // The kind is an int so that bits can be combined. Unless a test passes another widget, the
    // room for the title follows the width of `view`, which tests resize.
    std::unique_ptr<ItemRowWidget> Header(int kind, QWidget* tracked = nullptr)
    {
        return std::make_unique<ItemRowWidget>(static_cast<IItemModelPreview::Type>(kind),
                                               std::make_unique<Shortener>(tracked ? tracked : &view), nullptr);
    }

    template <class T>
    static T* Child(ItemRowWidget const& header, char const* name)
    {
        return header.findChild<T*>(name);
    }

    QWidget view;
};

TEST_F(HeaderTest, KindBitsChooseTheParts)
{
    auto const title = Header(2);
    // isHidden is used because the header itself is never shown: isVisible would be false for
    // every child, whatever the kind.
    EXPECT_FALSE(Child<QWidget>(*title, "labelTitle")->isHidden());
    EXPECT_FALSE(Child<QWidget>(*title, "checkBoxSelectAll")->isHidden());
    EXPECT_TRUE(Child<QWidget>(*title, "labelGeo")->isHidden());
    EXPECT_TRUE(Child<QWidget>(*title, "labelGeoImage")->isHidden());
    EXPECT_TRUE(Child<QWidget>(*title, "checkBoxRoolUp")->isHidden());
    // 10 is 2 | 8: the title bit plus the one that brings in the place label and its image.
    auto const places = Header(10);
    EXPECT_FALSE(Child<QWidget>(*places, "labelGeo")->isHidden());
    EXPECT_FALSE(Child<QWidget>(*places, "labelGeoImage")->isHidden());
    EXPECT_FALSE(Child<QWidget>(*Header(4), "checkBoxRoolUp")->isHidden());
}

TEST_F(HeaderTest, PlacesAreOrderedByCountThenCountryThenName)
{
    // Paris counts 3, Wien and Berlin 2 each, Aachen 1. The tie goes by country, Austria before
    // Germany, so Wien precedes Berlin although its name sorts later. The item without a place
    // adds nothing.
    DataModels items{At("Germany", "Berlin"), At("Germany", "Berlin"), At("France", "Paris"),
                     At("France", "Paris"),   At("France", "Paris"),   At("Germany", "Aachen"),
                     At("Austria", "Wien"),   At("Austria", "Wien"),   DataModel("no place", "x", ItemType::Photo)};
    EXPECT_EQ(ItemRowWidget::GetGeoNameList(items), "Paris, Wien, Berlin, Aachen");
    EXPECT_EQ(ItemRowWidget::GetGeoNameList({}), "");
}

TEST_F(HeaderTest, MoreThanTenPlacesEndInAnEllipsis)
{
    DataModels items;
    // Each place occurs once and in one country, so the name decides. Two digits keep text order
    // equal to number order, and P10 and P11 are the ones dropped.
    for (int i = 0; i < 12; ++i)
        items.push_back(At("C", QString("P%1").arg(i, 2, 10, QChar('0'))));
    EXPECT_EQ(ItemRowWidget::GetGeoNameList(items),
              "P00, P01, P02, P03, P04, P05, P06, P07, P08, P09" + QString(QChar(0x2026)));
}

TEST_F(HeaderTest, ShownSelectionIsNoEditAndALongTitleKeepsItsToolTip)
{
    QStandardItemModel lines;
    auto* line = Line(Kind(2));
    // The leading tag would make a label that detects its format treat the title as rich text; the
    // check for Qt::PlainText below guards against that.
    QString const title = "<b>" + QString("Holiday at the sea ").repeated(8);
    line->setData(title, RoleGroupName);
    line->setData(true, RoleGroupSelected);
    lines.appendRow(line);
    // Gives the title 200 pixels, too few for it.
    view.resize(300, 40);
    auto header = Header(2);
    // Attached before setData, so that a selection taken from the model and wrongly reported as
    // the user's edit would be counted.
    QSignalSpy edits(header.get(), &ItemRowWidget::editingFinished);
    header->setData(lines.index(0, 0));
    EXPECT_TRUE(Child<QToolButton>(*header, "checkBoxSelectAll")->isChecked());
    EXPECT_EQ(edits.count(), 0);

    auto* label = Child<Sorvent::ClickableLabel>(*header, "labelTitle");
    EXPECT_TRUE(label->text().startsWith(QChar(0x2026)));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->toolTip(), title);
    // Now the room is 4000 * 2 / 3 = 2666 pixels and the title fits whole.
    view.resize(4000, 40);
    header->resize(header->width() + 1, header->height());
    header->setData(lines.index(0, 0));
    EXPECT_EQ(label->text(), title);
    // The tool tip stays although the title fits, while the shortener itself returns an empty one
    // for fitting text. The header must therefore set it from the title.
    EXPECT_EQ(label->toolTip(), title);
}

TEST_F(HeaderTest, RollUpReportsOnlyTheUsersChanges)
{
    auto header = Header(4);
    QSignalSpy rollUps(header.get(), &ItemRowWidget::setRollUp);
    // Setting the state from code ticks the box but must stay silent, or restoring a rolled-up
    // group would look like a new request from the user.
    header->SetRollUp(true);
    auto* box = Child<QCheckBox>(*header, "checkBoxRoolUp");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(rollUps.count(), 0);
    // Changing the box itself stands for the user's click; the signal carries the new state.
    box->setChecked(false);
    ASSERT_EQ(rollUps.count(), 1);
    EXPECT_FALSE(rollUps.at(0).at(0).toBool());
}

// --- delegate ----------------------------------------------------------------------------------------

class NoOpener : public IPersistentEditorOpener {
public:
    // Keeps the delegate from opening editors through this interface; tests open the rows they
    // need on the view.
    void OpenPersistentEditor(QModelIndex const&) override {}
};

class DelegateTest : public ::testing::Test {
protected:
    DelegateTest() : helper(view), delegate(opener, view, controller, helper, nullptr)
    {
        // Two groups: header row 0 with tile rows 1 and 2, then header row 3 with tile row 4. The
        // headers combine the title bit 2 with the roll-up bit 4.
        for (int kind : {2 | 4, ROW, ROW, 2 | 4, ROW})
            lines.appendRow(Line(Kind(kind)));
        view.setModel(&lines);
        view.setItemDelegate(&delegate);
    }

    // The box belongs to the row's editor, so do not keep the pointer once that editor has been
    // closed.
    QCheckBox* RollUpOf(int row)
    {
        view.openPersistentEditor(lines.index(row, 0));
        return view.indexWidget(lines.index(row, 0))->findChild<QCheckBox*>("checkBoxRoolUp");
    }

    QStandardItemModel lines;
    QListView view;
    TestUIController controller;
    PreviewSizeHelper helper;
    NoOpener opener;
    // Declared last because it is built from the opener, view, controller and helper above;
    // members are initialised in order of declaration and destroyed in reverse.
    TileDelegate delegate;
};

TEST_F(DelegateTest, RollingUpHidesTheGroupsRowsOnly)
{
    RollUpOf(0)->setChecked(true);
    // A group reaches to the next header: rows 1 and 2 vanish, while header 3 and its row 4 stay.
    EXPECT_TRUE(view.isRowHidden(1));
    EXPECT_TRUE(view.isRowHidden(2));
    EXPECT_FALSE(view.isRowHidden(3));
    EXPECT_FALSE(view.isRowHidden(4));

    // Closing discards the header widget. The reopened one must still be ticked, so the rolled-up
    // state has to live outside the editor.
    view.closePersistentEditor(lines.index(0, 0));
    EXPECT_TRUE(RollUpOf(0)->isChecked());

    RollUpOf(3)->setChecked(true);
    EXPECT_TRUE(view.isRowHidden(4));
    // Opening the first group must leave the second one rolled up.
    RollUpOf(0)->setChecked(false);
    EXPECT_FALSE(view.isRowHidden(1));
    EXPECT_TRUE(view.isRowHidden(4));
}

TEST_F(DelegateTest, LinesWithoutAKindGetAPlainHeader)
{
    // These become rows 5 and 6, after the five lines from the constructor: one has no kind at
    // all, the other a string that is no kind.
    lines.appendRow(Line(QVariant()));
    lines.appendRow(Line(QVariant("row")));
    for (int row : {5, 6}) {
        view.openPersistentEditor(lines.index(row, 0));
        auto* header = qobject_cast<ItemRowWidget*>(view.indexWidget(lines.index(row, 0)));
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->findChild<QWidget*>("labelTitle")->isHidden());
    }
}

TEST_F(DelegateTest, OtherEditorsAreOnlyPositioned)
{
    QWidget plain;
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 50, 60);
    // Row 1 is a row of tiles, but the widget is neither a header nor a row. The two data calls
    // must tolerate it, and only its geometry may change.
    delegate.setEditorData(&plain, lines.index(1, 0));
    delegate.setModelData(&plain, &lines, lines.index(1, 0));
    delegate.updateEditorGeometry(&plain, option, lines.index(1, 0));
    EXPECT_EQ(plain.geometry(), option.rect);
}

// --- row of tiles --------------------------------------------------------------------------------------

class RowOfTilesTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        AddPhotos(1, 3);
        MakeModel(SystemID::AllPhotos, 3);
    }
};

TEST_F(RowOfTilesTest, ARenameWritesTheModelAndReportsTheItemOnTheNextTurn)
{
    QModelIndex const line = model->index(1, 0);
    ASSERT_EQ(line.data(RoleCount).toInt(), 3);
    // The id of the third tile, index 2, which is the one renamed below.
    QString const id = line.data(RoleItemRow).value<IItemModelRow::Ptr>()->GetData(2).id;
    ItemRowTiles row(controller, line, nullptr);
    QSignalSpy reports(&row, &ItemRowTiles::updateNewAlbumState);
    // Nothing has been renamed yet, so this call must not report; the single report expected below
    // comes from the second one.
    row.getData(model.get(), line);
    row.OnRename(ItemRenameInfo(LaunchMode::Undefined, 2, "renamed"));
    row.getData(model.get(), line);
    EXPECT_EQ(reports.count(), 0);
    QApplication::processEvents();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<std::vector<QString>>(), std::vector<QString>{id});
}

TEST_F(RowOfTilesTest, ARenameOfATileTheRowDoesNotHaveReportsNothing)
{
    QModelIndex const line = model->index(1, 0);
    ItemRowTiles row(controller, line, nullptr);
    QSignalSpy reports(&row, &ItemRowTiles::updateNewAlbumState);
    // The row holds indexes 0 to 2, so 7 names no tile.
    row.OnRename(ItemRenameInfo(LaunchMode::Undefined, 7, "renamed"));
    row.getData(model.get(), line);
    QApplication::processEvents();
    EXPECT_EQ(reports.count(), 0);
}

TEST_F(RowOfTilesTest, ARowDeletedBeforeItsReportLeavesNothingBehind)
{
    QModelIndex const line = model->index(1, 0);
    // On the heap so that it can be deleted between getData and the turn on which its report is
    // due.
    auto* row = new ItemRowTiles(controller, line, nullptr);
    int reports = 0;
    QObject::connect(row, &ItemRowTiles::updateNewAlbumState, [&reports] { ++reports; });
    row->OnRename(ItemRenameInfo(LaunchMode::Undefined, 0, "renamed"));
    row->getData(model.get(), line);
    // The report is still pending here; it must be dropped together with the row.
    delete row;
    QApplication::processEvents();
    EXPECT_EQ(reports, 0);
}

// --- tile settings -------------------------------------------------------------------------------------

struct SettingsCase {
    ItemType type;
    BriskenState state;
    TileSettings expected;
};

void PrintTo(SettingsCase const& c, std::ostream* out)
{
    *out << "kind " << static_cast<int>(c.type) << " state " << static_cast<int>(c.state);
}

class TileSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(TileSettingsTest, KindAndScreenChooseTheWords)
{
    auto const settings = TileFactory::GetSettings(GetParam().type, GetParam().state);
    // The result can be empty, so it is checked before being dereferenced.
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, GetParam().expected);
}

// The same kind of item gets different values on different screens: a photo has {72, 198, 197}
// among all photos but {96, 224, 225} in the archive.
INSTANTIATE_TEST_SUITE_P(
    Screens, TileSettingsTest,
    ::testing::Values(SettingsCase{ItemType::Photo, BriskenState::ViewAllPhoto, {72, 198, 197}},
                      SettingsCase{ItemType::Photo, BriskenState::ViewPerson, {72, 196, 197}},
                      SettingsCase{ItemType::Photo, BriskenState::ViewPlace, {72, 196, 197}},
                      SettingsCase{ItemType::Photo, BriskenState::ViewSimilarPhotos, {328, 454, 453}},
                      SettingsCase{ItemType::Photo, BriskenState::ViewArchive, {96, 224, 225}},
                      SettingsCase{ItemType::Album, BriskenState::ViewArchive, {48, 48, 49}},
                      SettingsCase{ItemType::Album, BriskenState::ChoosePhotoOrAlbum, {24, 22, 21}},
                      SettingsCase{ItemType::Album, BriskenState::ViewAllAlbums, {88, 86, 85}},
                      SettingsCase{ItemType::Place, BriskenState::ViewArchive, {80, 80, 81}},
                      SettingsCase{ItemType::Person, BriskenState::ViewAllPersons, {80, 80, 81}}));

TEST(TileSettingsFlagsTest, HoveredAndSelectedShowsTheUnion)
{
    // A union of bits, not a sum: 198 | 197, the last two numbers of the first case above, is 199.
    EXPECT_EQ(DEFAULT_PHOTO_SETTINGS.HoveredAndSelected(), 199u);
    // Kinds without tile settings give an empty result, not a default.
    EXPECT_FALSE(TileFactory::GetSettings(ItemType::Tag, BriskenState::ViewAllPhoto));
    EXPECT_FALSE(TileFactory::GetSettings(ItemType::PlacesFolder, BriskenState::ViewAllPhoto));
}

} // namespace
} // namespace Kelvor::Brisken::Test
