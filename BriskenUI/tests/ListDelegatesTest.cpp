/*
 * Paints single cells of four list delegates and checks the texts, fonts, colours and sizes that
 * come out. The search, tag and duplicate delegates draw into a RecordingPaintDevice, which keeps
 * each text with its position, pen and font, so the checks need no pixel comparison. The icon
 * delegate draws into a real image, whose pixels are read. Tips and clicks need a view, so those
 * tests build a QListView and send help events or mouse events through it. Parameterised cases
 * cover the states of a cell, such as plain, hovered, current, marked or selected.
 */
#include "PhotoCatalogue.h"
#include "RecordingPaintDevice.h"

#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"
#include "BriskenUI/Model/ModelEditTag.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/UI/Dialogs/DuplicateDelegate.h"
#include "BriskenUI/UI/Dialogs/EditTagDelegate.h"
#include "BriskenUI/UI/Dialogs/ResourceIconDelegate.h"
#include "BriskenUI/UI/Search/SearchDelegate.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// The count's colours, written out rather than read from the theme the delegate paints from, so that a
// delegate painting another role, or a theme entry changed by mistake, fails here (the plain one is
// lightened from 78, 113, 160 to read on the dark pop-up; the highlighted one is the bright text).
QColor const COUNT_NORMAL(0x8f, 0xb0, 0xdc);
QColor const COUNT_HIGHLIGHTED(255, 255, 255);
QColor const HEADER_BACKGROUND(30, 39, 61);

using Recording = RecordingPaintDevice::Recording;

// Paints one cell with its corner at the origin, outside any view, and returns a copy of what was
// drawn. A caller that passes its own state replaces the default, so it has to add State_Enabled
// itself.
Recording Paint(QStyledItemDelegate const& delegate, QModelIndex const& index, QSize size,
                QStyle::State state = QStyle::State_Enabled)
{
    RecordingPaintDevice device(size);
    QPainter painter(&device);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    delegate.paint(&painter, option, index);
    return device.recording;
}

std::vector<QString> Texts(Recording const& device)
{
    std::vector<QString> texts;
    for (auto const& text : device.texts)
        texts.push_back(text.text);
    return texts;
}

// Returns the first text that matches exactly, or null if it was not drawn. The pointer leads into
// the recording, so the caller must keep that in a variable and not pass a temporary.
RecordingPaintDevice::Text const* Find(Recording const& device, QString const& text)
{
    for (auto const& drawn : device.texts) {
        if (drawn.text == text)
            return &drawn;
    }
    return nullptr;
}

class SearchDelegateTest : public ::testing::Test {
protected:
    // The model shares the catalogue's source, so the catalogue must be declared before it. The
    // album and its photo are added afterwards, and each test then runs its own search.
    SearchDelegateTest() : model(std::shared_ptr<ISearchSource>(catalogue.source), nullptr), delegate(nullptr)
    {
        DataModel const album = catalogue.AddAlbum("Paris", false);
        DataModel const photo = catalogue.AddPhoto("a", "a.jpg", QDateTime(QDate(2021, 5, 1), QTime(12, 0)));
        catalogue.source->AddChildrenToParents({{album.id, {photo.id}}});
    }

    // Returns the first row of that kind, or -1 when the search gave none; callers assert on this
    // before they use the row.
    int RowOfKind(IItemModelSearch::Type kind) const
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row).data(SearchRoleItemType).value<IItemModelSearch::Type>() == kind)
                return row;
        }
        return -1;
    }

    PhotoCatalogue catalogue;
    ModelSearch model;
    SearchDelegate delegate;
};

TEST_F(SearchDelegateTest, AHeaderShowsTheTypedPartInBoldOverItsBackground)
{
    // The match ignores case: typing "par" splits "Paris" into a bold "Par" and a normal "is",
    // which are drawn as two texts and keep the capitals of the name.
    ASSERT_TRUE(model.SearchByStr("par"));
    int const header = RowOfKind(IItemModelSearch::Group);
    ASSERT_GE(header, 0);
    auto const device = Paint(delegate, model.index(header), {270, 30});
    auto const* bold = Find(device, "Par");
    auto const* rest = Find(device, "is");
    ASSERT_NE(bold, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(bold->weight, QFont::Bold);
    EXPECT_EQ(rest->weight, QFont::Normal);
    EXPECT_GT(rest->at.x(), bold->at.x());
    EXPECT_EQ(bold->pixelSize, 12);
    // Other fills may be drawn as well, so the test looks for one that has both the right colour
    // and the full 270 by 30 of the cell.
    bool filled = false;
    for (auto const& fill : device.fills)
        filled = filled || (fill.colour == HEADER_BACKGROUND && fill.rect == QRectF(0, 0, 270, 30));
    EXPECT_TRUE(filled);
}

TEST_F(SearchDelegateTest, AHeaderShorterThanTheTypedTextIsBoldThroughout)
{
    // The typed text is as long as the name, so nothing is left over and the whole name is one
    // bold text.
    ASSERT_TRUE(model.SearchByStr("paris"));
    int const header = RowOfKind(IItemModelSearch::Group);
    ASSERT_GE(header, 0);
    auto const device = Paint(delegate, model.index(header), {270, 30});
    auto const* bold = Find(device, "Paris");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->weight, QFont::Bold);
}

TEST_F(SearchDelegateTest, ALongHeaderEndsInAnEllipsisAtTheMarginAndShowsWholeInItsTip)
{
    QString const longName = "Paris by night, from the towers of the cathedral to the last bridge on the river";
    catalogue.AddAlbum(longName, false);
    ASSERT_TRUE(model.SearchByStr("par"));
    int header = -1;
    int shortHeader = -1;
    // Both albums match, so there are two group headers. They are told apart by name and not by
    // row, which keeps the test independent of their order.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(SearchRoleItemType).value<IItemModelSearch::Type>() != IItemModelSearch::Group)
            continue;
        (model.index(row).data(SearchRoleGroupName).toString() == longName ? header : shortHeader) = row;
    }
    ASSERT_GE(header, 0);
    ASSERT_GE(shortHeader, 0);

    QSize const size(270, 30);
    auto const device = Paint(delegate, model.index(header), size);
    ASSERT_EQ(device.texts.size(), 2u);
    auto const& rest = device.texts.back();
    EXPECT_EQ(device.texts.front().text, "Par");
    EXPECT_TRUE(rest.text.endsWith(QChar(0x2026))) << rest.text.toStdString();
    // The font is rebuilt from the recorded size and weight, so the width is measured as it was
    // painted. The text must end at 270 - 12 = 258 or before.
    QFont font = QApplication::font();
    font.setPixelSize(rest.pixelSize);
    font.setWeight(rest.weight);
    EXPECT_LE(rest.at.x() + QFontMetrics(font).horizontalAdvance(rest.text), size.width() - 12);

    QListView view;
    view.setModel(&model);
    // Hides the previous tip first and reads the text only if the delegate reports that it handled
    // the event, so one row's tip cannot pass for another's. An empty string means no tip.
    auto const tipOf = [&](int row) {
        QToolTip::hideText();
        QStyleOptionViewItem option;
        option.initFrom(view.viewport());
        option.rect = QRect(QPoint(0, 0), size);
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), QPoint(10, 10));
        bool const shown = delegate.helpEvent(&help, &view, option, model.index(row));
        return shown ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tipOf(header), longName.toStdString());
    EXPECT_EQ(tipOf(shortHeader), std::string());
    QToolTip::hideText();
}

// One state of a record row: what the style says about the mouse, whether the model calls the row
// current, and the colour its count must then have.
struct RecordCase {
    char const* name;
    QStyle::State state;
    bool current;
    QColor count;
};

class SearchDelegateRecordTest : public SearchDelegateTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SearchDelegateRecordTest, TheCountTakesTheHighlightOfTheRow)
{
    ASSERT_TRUE(model.SearchByStr("par"));
    int const row = RowOfKind(IItemModelSearch::Record);
    ASSERT_GE(row, 0);
    // The current row belongs to the whole model, so it is set with an invalid index and the row
    // as value; -1 means that no row is current.
    model.setData(QModelIndex(), GetParam().current ? row : -1, SearchRoleCurrentRow);
    auto const record = model.index(row).data(SearchRoleRecord).value<SearchInfoRecord>();
    ASSERT_GT(record.count, 0);
    auto const device = Paint(delegate, model.index(row), {270, 30}, GetParam().state | QStyle::State_Enabled);
    auto const* count = Find(device, QString::number(record.count));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->pen, GetParam().count);
}

// The mouse and the current row are tried separately, because either alone must be enough to
// highlight the count.
INSTANTIATE_TEST_SUITE_P(SearchDelegate, SearchDelegateRecordTest,
                         ::testing::Values(RecordCase{"Plain", QStyle::State_None, false, COUNT_NORMAL},
                                           RecordCase{"UnderTheMouse", QStyle::State_MouseOver, false,
                                                      COUNT_HIGHLIGHTED},
                                           RecordCase{"Current", QStyle::State_None, true, COUNT_HIGHLIGHTED}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(SearchDelegateTest, NoMatchDrawsNothingFoundAndEveryRowHasOneSize)
{
    // The search reports failure, yet the model still has one row, which carries the message.
    EXPECT_FALSE(model.SearchByStr("zzz"));
    ASSERT_EQ(model.rowCount(), 1);
    auto const device = Paint(delegate, model.index(0), {270, 30});
    auto const* text = Find(device, "Nothing found");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->weight, QFont::Bold);
    EXPECT_EQ(delegate.sizeHint({}, model.index(0)), QSize(270, 30));
    // The size does not depend on the item, so even an invalid index gives the same answer.
    EXPECT_EQ(delegate.sizeHint({}, QModelIndex()), QSize(270, 30));
}

// The parameter decides whether the delegate shows delete buttons. Members are destroyed in
// reverse order, so the view and the delegate it owns go before the model they use, and the model
// before the catalogue.
class EditTagDelegateTest : public ::testing::TestWithParam<bool> {
protected:
    EditTagDelegateTest()
    {
        for (auto const& name : {"Sea", "Sky"}) {
            DataModel const tag(name, PhotoCatalogue::NewId(), ItemType::Tag);
            catalogue.source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
            ids.push_back(tag.id);
        }
        model = std::make_unique<ModelEditTag>(catalogue.source, false, ids, nullptr);
        view.setModel(model.get());
        // setItemDelegate does not take ownership, so the view is also passed as parent and
        // deletes the delegate.
        delegate = new EditTagDelegate(&view, model.get(), GetParam(), &view);
        view.setItemDelegate(delegate);
        view.resize(200, 200);
        // The view is shown and the events are run so that the rows are laid out before a test
        // asks for their rectangles.
        view.show();
        QCoreApplication::processEvents();
    }

    PhotoCatalogue catalogue;
    std::vector<QString> ids;
    std::unique_ptr<ModelEditTag> model;
    QListView view;
    EditTagDelegate* delegate = nullptr;
};

TEST_P(EditTagDelegateTest, APressOnTheDeleteButtonRemovesTheRowOnlyWhenButtonsAreShown)
{
    bool const withButtons = GetParam();
    int const rows = model->rowCount();
    ASSERT_GE(rows, 2);
    // Read before the click, because a successful press removes the row and the signal must name
    // the tag that stood there.
    QString const id = model->index(1).data(ModelEditTag::RoleId).toString();
    QStyleOptionViewItem option;
    option.rect = view.visualRect(model->index(1));
    QPoint const button = delegate->GetDeleteButtonRect(option).center();
    // The delegate has its own notion of the cursor position, so the real cursor is moved over the
    // button as well. The assertion stops the test if the platform did not move it.
    QCursor::setPos(view.viewport()->mapToGlobal(button));
    ASSERT_EQ(delegate->GetCursorPos(), button);
    QSignalSpy removed(delegate, &EditTagDelegate::itemWasRemoved);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, button);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(model->rowCount(), withButtons ? rows - 1 : rows);
    ASSERT_EQ(removed.size(), withButtons ? 1 : 0);
    if (withButtons)
        EXPECT_EQ(removed[0][0].toString(), id);
    else
        EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_EQ(delegate->sizeHint({}, model->index(0)), QSize(180, 36));
}

TEST_P(EditTagDelegateTest, ALongNameEndsInAnEllipsisBeforeTheDeleteButtonOrTheRowsEnd)
{
    QString const longName = "Places we would like to see again, and again, and once more";
    DataModel const tag(longName, PhotoCatalogue::NewId(), ItemType::Tag);
    catalogue.source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
    // A second model that is given only the new tag's id. Its row is looked up by id, so the test
    // does not rely on its place in the list.
    ModelEditTag tags(catalogue.source, false, {tag.id}, nullptr);
    int row = -1;
    for (int i = 0; i < tags.rowCount(); ++i)
        if (tags.index(i).data(ModelEditTag::RoleId).toString() == tag.id)
            row = i;
    ASSERT_GE(row, 0);
    QSize const size(180, 36);
    auto const device = Paint(*delegate, tags.index(row), size);
    auto const* drawn = device.texts.empty() ? nullptr : &device.texts.back();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->text.endsWith(QChar(0x2026))) << drawn->text.toStdString();
    QFont font = QApplication::font();
    font.setPixelSize(drawn->pixelSize);
    font.setWeight(drawn->weight);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    // With buttons the name must stop at the left edge of the button, 154 in a row of 180; without
    // them it may use the full width.
    int const end = GetParam() ? delegate->GetDeleteButtonRect(option).left() : size.width();
    EXPECT_LE(drawn->at.x() + QFontMetrics(font).horizontalAdvance(drawn->text), end);
}

INSTANTIATE_TEST_SUITE_P(EditTagDelegate, EditTagDelegateTest, ::testing::Bool(),
                         [](auto const& info) { return info.param ? "RemoveTagList" : "AddTagList"; });

TEST(EditTagDelegateRectTest, TheDeleteButtonIsFourteenPixelsSquareNearTheRightEnd)
{
    EditTagDelegate delegate(nullptr, nullptr, true, nullptr);
    QStyleOptionViewItem option;
    // The row starts at 36 and not at 0, so a rectangle that ignored the row's top would fail. The
    // button lies 12 below that top, at 48, and ends at 154 + 14 = 168, which leaves 12 to the
    // right end.
    option.rect = QRect(0, 36, 180, 36);
    EXPECT_EQ(delegate.GetDeleteButtonRect(option), QRect(154, 48, 14, 14));
}

// One look of a path row: marked in the model, or under the mouse through the style, with the text
// colour that should result.
struct DuplicateCase {
    char const* name;
    bool marked;
    QStyle::State state;
    QColor colour;
};

class DuplicateDelegateTest : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateDelegateTest, ShowsTheShortenedPathInTheColourOfTheRow)
{
    // Eight repeats make the path far too long for 370 pixels. Trimming drops the last space, so
    // the folder joins the file name as "name/first.jpg", which the check on the ending relies on.
    QString const folder = "/home/someone/" + QString("very long folder name ").repeated(8).trimmed();
    DataModel const first("a", PhotoCatalogue::NewId(), ItemType::Photo, FromQString(folder + "/first.jpg"),
                          QDateTime(), 1, DataModel::GeoInfo(), QDateTime());
    DataModel const second("b", PhotoCatalogue::NewId(), ItemType::Photo, FromQString(folder + "/second.jpg"),
                           QDateTime(), 1, DataModel::GeoInfo(), QDateTime());
    ModelDuplicate model({first, second}, nullptr);
    // Marks are set for the model as a whole: the index is invalid and the value lists the rows to
    // mark.
    if (GetParam().marked)
        model.setData({}, QVariant::fromValue(QList<QModelIndex>{model.index(0)}), DuplicateRoleSetMarked);
    DuplicateDelegate delegate(nullptr);
    auto const device = Paint(delegate, model.index(0), {370, 30}, GetParam().state | QStyle::State_Enabled);
    auto const texts = Texts(device);
    ASSERT_EQ(texts.size(), 1u);
    // The cut is at the start, unlike in the other lists, because the file name at the end tells
    // duplicates apart.
    EXPECT_TRUE(texts[0].startsWith(QChar(0x2026))) << "cut at its start: " << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith("very long folder name/first.jpg")) << texts[0].toStdString();
    EXPECT_EQ(device.texts[0].pen, GetParam().colour);
    EXPECT_EQ(delegate.sizeHint({}, model.index(1)), QSize(370, 30));
}

// A path with room is shown whole and has no tip; a cut one keeps its end and has the whole as tip.
TEST(DuplicateDelegateTipTest, OnlyACutPathHasTheWholePathAsItsTip)
{
    QString const shortPath = "/photos/Trip/chelsea.jpg";
    QString const longPath =
        "/home/someone/" + QString("very long folder name ").repeated(8).trimmed() + "/Trip/chelsea.jpg";
    DataModel const near("a", PhotoCatalogue::NewId(), ItemType::Photo, FromQString(shortPath), QDateTime(), 1,
                         DataModel::GeoInfo(), QDateTime());
    DataModel const far("b", PhotoCatalogue::NewId(), ItemType::Photo, FromQString(longPath), QDateTime(), 1,
                        DataModel::GeoInfo(), QDateTime());
    ModelDuplicate model({near, far}, nullptr);
    QListView view;
    view.setModel(&model);
    auto* delegate = new DuplicateDelegate(&view);
    view.setItemDelegate(delegate);
    view.resize(400, 200);
    view.show();
    // The rows need a layout on a shown window before their rectangles can serve as the place of
    // the help event.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(DuplicateDelegate::ShownPath(shortPath, 370, view.viewport()->font()), shortPath);
    EXPECT_TRUE(DuplicateDelegate::ShownPath(longPath, 370, view.viewport()->font()).endsWith("/Trip/chelsea.jpg"));
    for (auto const& [row, tip] : std::vector<std::pair<int, QString>>{{0, QString()}, {1, longPath}}) {
        QToolTip::hideText();
        QRect const rect = view.visualRect(model.index(row));
        QHelpEvent help(QEvent::ToolTip, rect.center(), view.viewport()->mapToGlobal(rect.center()));
        QStyleOptionViewItem option;
        option.initFrom(view.viewport());
        // The width is set to the 370 used with ShownPath above and not the view's own, so that
        // the tip and the shown text are judged by the same room.
        option.rect = QRect(rect.topLeft(), QSize(370, rect.height()));
        // The event counts as handled for both rows, even when no tip appears, so the visibility
        // of the tip is what tells them apart.
        EXPECT_TRUE(delegate->helpEvent(&help, &view, option, model.index(row)));
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), tip) << "row " << row;
    }
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(DuplicateDelegate, DuplicateDelegateTest,
                         ::testing::Values(DuplicateCase{"Plain", false, QStyle::State_None, QColor(255, 255, 255)},
                                           DuplicateCase{"Marked", true, QStyle::State_None, QColor(75, 186, 255)},
                                           DuplicateCase{"UnderTheMouse", false, QStyle::State_MouseOver,
                                                         QColor(75, 186, 255)}),
                         [](auto const& info) { return std::string(info.param.name); });

// An icon list with the sizes of the tag-icon model and one icon whose three modes have their own colour.
class IconList : public QStandardItemModel {
public:
    IconList()
    {
        QIcon icon;
        icon.addPixmap(Filled(Qt::red), QIcon::Normal);
        icon.addPixmap(Filled(Qt::green), QIcon::Active);
        icon.addPixmap(Filled(Qt::blue), QIcon::Selected);
        auto* item = new QStandardItem;
        item->setData(icon, Qt::DecorationRole);
        appendRow(item);
    }
    // The sizes are asked for with an invalid index, since they hold for the whole list: 18 by 18
    // matches the pixmaps made here, and 32 by 32 is what the delegate must give as its size hint.
    // Other requests go to the base class.
    QVariant data(QModelIndex const& index, int role) const override
    {
        if (!index.isValid() && role == Qt::UserRole)
            return QSize(18, 18);
        if (!index.isValid() && role == Qt::UserRole + 1)
            return QSize(32, 32);
        return QStandardItemModel::data(index, role);
    }

private:
    static QPixmap Filled(QColor const& colour)
    {
        QPixmap pixmap(18, 18);
        pixmap.fill(colour);
        return pixmap;
    }
};

// One state of an icon cell and the colour expected at its centre, which shows the icon mode that
// was chosen.
struct IconCase {
    char const* name;
    QStyle::State state;
    QColor centre;
};

class ResourceIconDelegateTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(ResourceIconDelegateTest, DrawsTheCentredIconInTheModeOfTheCell)
{
    IconList model;
    ResourceIconDelegate delegate(&model, nullptr);
    EXPECT_EQ(delegate.sizeHint({}, model.index(0, 0)), QSize(32, 32));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = GetParam().state;
    delegate.paint(&painter, option, model.index(0, 0));
    // Painting is ended before the pixels are read, so that the image holds the finished result.
    painter.end();
    EXPECT_EQ(QColor(image.pixel(16, 16)), GetParam().centre);
    // An 18 pixel icon centred in 32 leaves (32 - 18) / 2 = 7 on either side and covers columns 7
    // to 24. Column 16 is therefore inside, and column 6, just outside, must keep the black
    // background.
    EXPECT_EQ(QColor(image.pixel(6, 16)), QColor(Qt::black));
}

// The last case has both flags set and expects the active icon, so hovering takes precedence over
// selection.
INSTANTIATE_TEST_SUITE_P(
    ResourceIconDelegate, ResourceIconDelegateTest,
    ::testing::Values(IconCase{"Normal", QStyle::State_Enabled, QColor(Qt::red)},
                      IconCase{"Selected", QStyle::State_Enabled | QStyle::State_Selected, QColor(Qt::blue)},
                      IconCase{"HoveredAndSelected",
                               QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_MouseOver,
                               QColor(Qt::green)}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
