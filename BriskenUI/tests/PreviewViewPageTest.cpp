/*
 * Tests the page that shows photos as a list of lines, where a line is either a group header or a
 * row of tiles, drawn by an editor widget that exists while the line is on screen. The fixture
 * makes photos and a model, ShowPage hands the model to the page, and EditorOf gives the widget of
 * a line, or null. Selections travel from the editor through the delegate into the model, where
 * the tests read them back by role. The other tests check line sizes, the scroll bar and the
 * height of strips above the grid, partly with small models of their own.
 */
#include "TileGridFixture.h"

#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"

#include "SorventUtil/ClickableLabel.h"

#include "TestSupport/Screenshot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// Records the edits a line widget writes.
class RecordingModel : public QStandardItemModel {
public:
    // One row and one column, so that index(0, 0) is a valid target for an editor.
    RecordingModel() : QStandardItemModel(1, 1) {}
    // Keeps the value out of the item, so reading the model back does not show it. Returning true
    // tells the writer that the edit was accepted.
    bool setData(QModelIndex const&, QVariant const& value, int role) override
    {
        writes.emplace_back(role, value);
        return true;
    }
    std::vector<std::pair<int, QVariant>> writes;
};

class PreviewViewPageTest : public TileGridFixture {
protected:
    // Adds up the photos of the rows after a header until a line of another type or the end of the
    // model. Rows of 3, 3 and 1 photos give 7; a header without rows gives 0.
    int GroupSize(int headerRow) const
    {
        int size = 0;
        for (int row = headerRow + 1; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(RoleItemType).value<IItemModelPreview::Type>() != IItemModelPreview::Row)
                break;
            size += model->index(row, 0).data(RoleCount).toInt();
        }
        return size;
    }

    void SetUp() override
    {
        TileGridFixture::SetUp();
        // The photos are added before the model is made from them. The 3 is the number of tiles in
        // a row, by which LinesAreSizedByTheHelper divides the width.
        AddPhotos(12, 4);
        MakeModel(SystemID::AllPhotos, 3);
    }

    // Every line on screen has its row widget, and no line off screen keeps one.
    void ExpectEditorsOnlyOnScreen() const
    {
        // Counted so that a view showing no line at all cannot pass.
        int onScreen = 0;
        for (int row = 0; row < View()->model()->rowCount(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(EditorOf(row) != nullptr, OnScreen(row));
            onScreen += OnScreen(row);
        }
        EXPECT_GT(onScreen, 0);
        // Closed editors are deleted through deferred events, so some may still be children of the
        // view at this point. The exact number is therefore compared after those events are sent,
        // and this earlier one may only be equal or larger.
        int const rowWidgets = View()->findChildren<ItemRowTiles*>().size();
        int const headers = View()->findChildren<ItemRowWidget*>().size();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(View()->findChildren<ItemRowTiles*>().size() + View()->findChildren<ItemRowWidget*>().size(),
                  onScreen);
        EXPECT_GE(rowWidgets + headers, onScreen);
    }
};

TEST_F(PreviewViewPageTest, EditorsExistOnlyForLinesOnScreenWhileScrolling)
{
    ShowPage(model.get(), {640, 400});
    // Without a scroll bar every line would fit, and the checks on lines off screen would test
    // nothing.
    ASSERT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    ExpectEditorsOnlyOnScreen();
    EXPECT_EQ(page->GetTopRow(), 0);

    // A jump and not a slow scroll: the first lines must lose their widgets although they never
    // moved out step by step.
    View()->verticalScrollBar()->setValue(View()->verticalScrollBar()->maximum() / 2);
    Settle();
    ExpectEditorsOnlyOnScreen();
    EXPECT_EQ(EditorOf(0), nullptr);
    EXPECT_GT(page->GetTopRow(), 0);

    View()->verticalScrollBar()->setValue(View()->verticalScrollBar()->maximum());
    Settle();
    ExpectEditorsOnlyOnScreen();
    EXPECT_NE(EditorOf(View()->model()->rowCount() - 1), nullptr);
}

TEST_F(PreviewViewPageTest, LinesAreSizedByTheHelper)
{
    ShowPage(model.get(), {640, 400});
    int const width = View()->width();
    // Integer division, as for a view 640 wide: (640 - 68) / 3 gives tiles of 190. Their height
    // 190 * 164 / 240 is cut to 129, and the row is 139 high.
    int const tile = (width - 26 - 12 - 30) / 3;
    int headers = 0, rows = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        QWidget* editor = EditorOf(row);
        // Lines off screen have no editor and are skipped; the two counters make sure that both
        // kinds of line were met.
        if (!editor)
            continue;
        SCOPED_TRACE(row);
        if (auto* tiles = qobject_cast<ItemRowTiles*>(editor)) {
            ++rows;
            EXPECT_EQ(tiles->height(), static_cast<int>(tile * 164 / 240.0) + 10);
            EXPECT_EQ(tiles->TileCount(), model->index(row, 0).data(RoleCount).toInt());
        } else {
            ++headers;
            ASSERT_NE(qobject_cast<ItemRowWidget*>(editor), nullptr);
            EXPECT_EQ(editor->height(), PreviewSizeHelper::HEADER_HEIGHT);
        }
        EXPECT_EQ(editor->geometry(), View()->visualRect(model->index(row, 0)));
    }
    EXPECT_GT(headers, 0);
    EXPECT_GT(rows, 0);
}

TEST_F(PreviewViewPageTest, ScrollBarFollowsWhetherTheLinesFit)
{
    // A page without a model has to cope with the request and show no scroll bar.
    page.reset(new PreviewViewPage(controller, nullptr));
    page->UpdateScrollBarPolicy();
    EXPECT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    ShowPage(model.get(), {640, 400});
    EXPECT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // High enough for all lines at once, so the bar has to go again.
    page->resize(640, 20000);
    QApplication::processEvents();
    EXPECT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QStandardItemModel empty;
    page->SetPreviewModel(&empty);
    EXPECT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(page->GetTopRow(), -1);
}

TEST_F(PreviewViewPageTest, OnlyAHeightChangeReconsidersTheScrollBar)
{
    ShowPage(model.get(), {640, 20000});
    ASSERT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Sets by hand a policy that the page would not choose at this height, as a marker. It
    // survives the change of width, and the change of height replaces it.
    View()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->resize(700, 20000);
    QApplication::processEvents();
    EXPECT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    page->resize(700, 19000);
    QApplication::processEvents();
    EXPECT_EQ(View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(PreviewViewPageTest, TheDelegateBelongsToThePage)
{
    ShowPage(model.get(), {640, 400});
    // A view does not take ownership of its delegate, so without this parent nothing would delete
    // it.
    EXPECT_EQ(View()->itemDelegate()->parent(), page.get());
    EXPECT_EQ(page->GetPreviewModel(), model.get());
    EXPECT_EQ(page->GetPageWidget(), page.get());
}

TEST_F(PreviewViewPageTest, ResetScrollBarPositionDependsOnTheScreen)
{
    ShowPage(model.get(), {640, 400});
    QScrollBar* bar = View()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // The position is kept for one screen and goes back to the top for the other; starting from
    // the maximum makes the two outcomes differ.
    page->ResetScrollBarPosition(BriskenState::ViewPhoto);
    EXPECT_EQ(bar->value(), bar->maximum());
    page->ResetScrollBarPosition(BriskenState::ViewAllPhoto);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PreviewViewPageTest, SelectingATileWritesTheModelThroughTheDelegate)
{
    ShowPage(model.get(), {640, 400});
    auto* row = qobject_cast<ItemRowTiles*>(EditorOf(1));
    ASSERT_NE(row, nullptr);
    // Called by name, so a renamed slot or changed parameter types still compile and show only as
    // a wrong count in the next check.
    QMetaObject::invokeMethod(row, "OnSelectChanged", Q_ARG(int, 1), Q_ARG(bool, true));
    // The invalid index asks for the total of the whole model, not for a value of one line.
    EXPECT_EQ(model->data({}, RoleSelectedCount).toInt(), 1);
    auto const flags = model->index(1, 0).data(RoleSelectedIndices).value<std::vector<bool>>();
    // Checked first because the two flags below are read without a bounds check.
    ASSERT_GE(flags.size(), 2u);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[0]);
    QMetaObject::invokeMethod(row, "OnSelectChanged", Q_ARG(int, 1), Q_ARG(bool, false));
    EXPECT_EQ(model->data({}, RoleSelectedCount).toInt(), 0);
}

TEST_F(PreviewViewPageTest, ClickingAGroupNameSelectsTheGroupOnce)
{
    ShowPage(model.get(), {640, 400});
    auto* header = qobject_cast<ItemRowWidget*>(EditorOf(0));
    ASSERT_NE(header, nullptr);
    auto* title = header->findChild<Sorvent::ClickableLabel*>("labelTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text().isEmpty());
    // As plain text, a group name with characters such as < is shown as it is and not read as
    // markup.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    QTest::mouseClick(title, Qt::LeftButton);
    EXPECT_EQ(model->data({}, RoleSelectedCount).toInt(), GroupSize(0));
    auto* button = header->findChild<QToolButton*>("checkBoxSelectAll");
    EXPECT_TRUE(button->isChecked());

    RecordingModel recorder;
    // The click has already been written to the model, so asking the header for its data again
    // must find nothing left to write. A second write could count or undo the selection again.
    header->getData(&recorder, recorder.index(0, 0));
    EXPECT_TRUE(recorder.writes.empty());

    QTest::mouseClick(title, Qt::LeftButton);
    EXPECT_EQ(model->data({}, RoleSelectedCount).toInt(), 0);
}

TEST_F(PreviewViewPageTest, ScreenshotOfAFewRows)
{
    ShowPage(model.get(), {640, 400});
    QPixmap const shot = page->grab();
    // Painted, not a blank page: the header's text and frame differ from its background.
    QImage const header = shot.toImage().copy(0, 0, shot.width(), 80);
    // A blank area would give a single colour. Every second pixel in both directions is enough to
    // find the text and the frame.
    std::set<QRgb> colours;
    for (int y = 0; y < header.height(); y += 2)
        for (int x = 0; x < header.width(); x += 2)
            colours.insert(header.pixel(x, y));
    EXPECT_GT(colours.size(), 2u);
    EXPECT_TRUE(TestSupport::SaveScreenshot(shot, "tile-grid"));
}

// A model that answers the tiles-per-row count with a fixed value, or nothing at all.
class TileCountModel : public QStandardItemModel {
public:
    explicit TileCountModel(QVariant tileCount) : m_tileCount(std::move(tileCount))
    {
        // The line claims to be a row of 3 photos, so only the tile count under test can keep its
        // tiles from being laid out.
        auto* line = new QStandardItem;
        line->setData(QVariant::fromValue(IItemModelPreview::Row), RoleItemType);
        line->setData(3, RoleCount);
        appendRow(line);
    }

    QVariant data(QModelIndex const& index, int role) const override
    {
        // Questions about the whole model arrive with an invalid index. Only the tile count gets
        // an answer there, while the line itself is answered from its item.
        if (!index.isValid())
            return role == RoleTileCount ? m_tileCount : QVariant();
        return QStandardItemModel::data(index, role);
    }

private:
    QVariant m_tileCount;
};

class TileCountTest : public TileGridFixture, public ::testing::WithParamInterface<QVariant> {};

TEST_P(TileCountTest, AnUnusableTileCountGivesAHeaderLineAndNoTiles)
{
    // 0 and -2 are no usable divisors for the width, and an empty value or "x" becomes 0 when read
    // as a number, so all four have to lead to the same fallback.
    TileCountModel lines(GetParam());
    ShowPage(&lines, {640, 400});
    PreviewSizeHelper helper(*View());
    QModelIndex const line = lines.index(0, 0);
    EXPECT_EQ(helper.SizeHint(QStyleOptionViewItem(), line), QSize(View()->width(), PreviewSizeHelper::HEADER_HEIGHT));
    int const left = View()->mapToGlobal(QPoint(0, 0)).x();
    // The range is given in global screen coordinates, hence the mapping above. The pair of -1
    // stands for no tile in it.
    EXPECT_EQ(helper.GetTilesNumber(left, left + 600, 0), std::make_pair(-1, -1));
    auto* row = qobject_cast<ItemRowTiles*>(EditorOf(0));
    // The line is still of the row type, so it keeps a tile row widget, only at the height of a
    // header.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->geometry(), View()->visualRect(line));
}

INSTANTIATE_TEST_SUITE_P(Counts, TileCountTest,
                         ::testing::Values(QVariant(0), QVariant(-2), QVariant(), QVariant("x")));

// A strip above the grid as the screens build it: a label and a selector that asks for all the height it can get.
QWidget* ExpandingStrip()
{
    // Has no parent when it is returned; the stacked widget it is added to takes ownership.
    auto* strip = new QWidget;
    auto* layout = new QHBoxLayout(strip);
    layout->addWidget(new QLabel(QStringLiteral("May 2021")));
    auto* selector = new QWidget;
    // Left to itself, this policy would claim part of the grid's height, which is what the test
    // has to provoke.
    selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(selector);
    return strip;
}

class PanelStackHeightTest : public TileGridFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PanelStackHeightTest, AStripAboveTheGridIsAsHighAsItsContentAndTheGridTakesTheRest)
{
    AddPhotos(2, 2);
    MakeModel(SystemID::AllPhotos, 3);
    // The page is built here so that the strip is already in its stack when the page is first
    // shown and laid out.
    page.reset(new PreviewViewPage(controller, nullptr));
    QStackedWidget* stack = GetParam() ? page->GetSubTopStackedWidget() : page->GetUnderSubTopStackedWidget();
    stack->addWidget(ExpandingStrip());
    page->resize(640, 600);
    page->show();
    page->SetPreviewModel(model.get());
    QApplication::processEvents();
    EXPECT_EQ(stack->height(), stack->currentWidget()->sizeHint().height());
    // QRect::bottom() is the last row inside the rectangle, so a grid that reaches the end of a
    // page 600 high has its bottom at 599.
    EXPECT_EQ(View()->geometry().bottom(), page->height() - 1);
}

INSTANTIATE_TEST_SUITE_P(Stacks, PanelStackHeightTest, ::testing::Bool(),
                         [](auto const& info) { return info.param ? "SubTop" : "UnderSubTop"; });

} // namespace
} // namespace Kelvor::Brisken::Test
