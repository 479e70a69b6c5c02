/*
 * Sends mouse events to the grid of a preview page and checks what the rubber band selects, draws
 * and swallows. The fixture builds a page over rows of three tiles and offers the page a selecter
 * that keeps the last set of ids. Press starts a drag, Move extends it and Release ends it; the
 * tests read the selecter, the view's QRubberBand child and the fate of a context-menu event in
 * between.
 */
#include "ControllerAnswerer.h"
#include "TileGridFixture.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"
#include "BriskenUI/UI/Tiles/RubberBandController.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QTest>

#include <memory>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// The selection as the application controller keeps it: SelectItems with true replaces it.
class TestSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const& ids, bool) const override
    {
        selected = std::set<QString>(ids.begin(), ids.end());
        ++calls;
    }
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override { selected.clear(); }
    int GetSelectedCount() const override { return static_cast<int>(selected.size()); }
    int GetCount() const override { return 0; }
    DataModels GetSelectedData(bool) const override
    {
        DataModels data;
        for (auto const& id : selected)
            data.emplace_back(DataModel(id));
        return data;
    }

    mutable std::set<QString> selected;
    mutable int calls = 0;
};

class SelecterController : public TestUIController {
public:
    ISelecter* GetSelecter() override { return &selecter; }
    TestSelecter selecter;
};

class RubberBandControllerTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        answerer = std::make_unique<ControllerAnswerer>(&selecting);
        AddPhotos(6, 4);
        MakeModel(SystemID::AllPhotos, 3);
        page.reset(new PreviewViewPage(selecting, nullptr));
        AddPanel(page->GetSubTopStackedWidget(), 40);
        AddPanel(page->GetUnderSubTopStackedWidget(), 0);
        page->resize(640, 400);
        page->show();
        page->SetPreviewModel(model.get());
        Settle();
    }

    QWidget* Viewport() const { return View()->viewport(); }

    QRect Line(int row) const { return View()->visualRect(model->index(row, 0)); }

    QString Id(int row, int tile) const
    {
        return model->index(row, 0).data(RoleItemRow).value<IItemModelRow::Ptr>()->GetData(tile).id;
    }

    void Press(QPoint local, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCursor::setPos(Viewport()->mapToGlobal(local));
        QTest::mousePress(Viewport(), Qt::LeftButton, modifiers, local);
    }

    // The left button is in the buttons state, which makes this a drag and not a hover. Modifiers
    // are left out even after a Control press.
    void Move(QPoint local)
    {
        QPoint const global = Viewport()->mapToGlobal(local);
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &move);
    }

    void Release(QPoint local) { QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, local); }

    // Asking uses up the answer: after a drag the first event is eaten and the next one reaches
    // the view.
    bool ContextMenuIsEaten()
    {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), Viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Viewport(), &menu);
        // The view ignores a context-menu event it gets; an event the band eats stays accepted.
        return menu.isAccepted();
    }

    // Tile x in viewport coordinates of tile i of a 3-tile row.
    int TileX(int tile) const
    {
        // For a view 640 wide a tile is (640 - 68) / 3 = 190 wide, and the centres lie 200 apart
        // at 113, 313 and 513.
        int const width = (View()->width() - 26 - 12 - 30) / 3;
        return 18 + tile * (width + 10) + width / 2;
    }

    SelecterController selecting;
    std::unique_ptr<ControllerAnswerer> answerer;
};

// The press at x = 5 lies left of the first tile and the move ends on the centre of tile 1, so
// tile 2 stays out.
TEST_F(RubberBandControllerTest, ADragSelectsTheTilesItSpans)
{
    QRect const row = Line(1);
    Press({5, row.top() + 10});
    Move({TileX(1), row.top() + 100});
    EXPECT_EQ(selecting.selecter.selected, (std::set<QString>{Id(1, 0), Id(1, 1)}));
    ASSERT_NE(View()->findChild<QRubberBand*>(), nullptr);
    EXPECT_TRUE(View()->findChild<QRubberBand*>()->isVisible());
    Release({TileX(1), row.top() + 100});
    EXPECT_EQ(View()->findChild<QRubberBand*>(), nullptr);
    EXPECT_TRUE(ContextMenuIsEaten());
    EXPECT_FALSE(ContextMenuIsEaten());
}

// Tile 0 starts selected and tile 1 does not, so a band over both swaps them. The second move
// leaves a band only 10 to 12 pixels below the row's top, which touches no tile, and the starting
// selection comes back: a tile the band leaves regains its first state.
TEST_F(RubberBandControllerTest, ControlTogglesAgainstTheStartingSelection)
{
    QRect const row = Line(1);
    selecting.selecter.selected = {Id(1, 0), Id(4, 2)};
    Press({5, row.top() + 10}, Qt::ControlModifier);
    Move({TileX(1), row.top() + 100});
    EXPECT_EQ(selecting.selecter.selected, (std::set<QString>{Id(1, 1), Id(4, 2)}));
    Move({TileX(2) + 60, row.top() + 12});
    EXPECT_EQ(selecting.selecter.selected, (std::set<QString>{Id(1, 0), Id(4, 2)}));
    Release({TileX(1), row.top() + 12});
}

// The calls are counted because selecting an empty set would leave the same selection as no call
// at all.
TEST_F(RubberBandControllerTest, AClickSelectsNothingAndShowsNoBand)
{
    Press({5, Line(1).top() + 10});
    Release({5, Line(1).top() + 10});
    EXPECT_EQ(selecting.selecter.calls, 0);
    EXPECT_EQ(View()->findChild<QRubberBand*>(), nullptr);
    EXPECT_TRUE(ContextMenuIsEaten());
}

// The view is scrolled by its bar, with no mouse move. The editor's end after the release shows
// that only the drag kept it.
TEST_F(RubberBandControllerTest, TheRowADragStartedOnKeepsItsEditorUntilTheDragEnds)
{
    Press({5, Line(1).top() + 10});
    View()->verticalScrollBar()->setValue(View()->verticalScrollBar()->maximum());
    Settle();
    EXPECT_FALSE(OnScreen(1));
    EXPECT_NE(EditorOf(1), nullptr);
    Release({5, 5});
    Settle();
    EXPECT_EQ(EditorOf(1), nullptr);
}

// Both ends count: from 100 to 150 is 51 pixels. The other side would be 2 pixels, y to y + 1 and
// then 100 to 101, and is widened to 3.
TEST_F(RubberBandControllerTest, AThinBandIsDrawnThreePixelsWide)
{
    int const y = Line(1).top() + 20;
    Press({100, y});
    Move({150, y + 1});
    auto* band = View()->findChild<QRubberBand*>();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->height(), 3);
    EXPECT_EQ(band->width(), 51);
    Move({101, y + 50});
    EXPECT_EQ(band->width(), 3);
    EXPECT_EQ(band->height(), 51);
    Release({101, y + 50});
}

// One move to below the viewport is enough: the scrolling goes on from the event loop. The limit
// of 1000 passes makes a stuck scroll fail instead of hanging.
TEST_F(RubberBandControllerTest, HoldingThePointerBelowTheGridScrollsToTheEndSelectingOnTheWay)
{
    QScrollBar* bar = View()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    Press({5, Line(1).top() + 10});
    Move({TileX(0), Viewport()->height() + 30});
    for (int pass = 0; pass < 1000 && bar->value() < bar->maximum(); ++pass)
        QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    int const last = model->rowCount() - 1;
    EXPECT_EQ(selecting.selecter.selected.count(Id(last, 0)), 1u);
    EXPECT_EQ(selecting.selecter.selected.count(Id(last - 1, 0)), 1u);
    EXPECT_EQ(selecting.selecter.selected.count(Id(last - 1, 1)), 0u);
    Release({TileX(0), Viewport()->height() + 30});
}

// A page destroys its grid before the controller made after it; the grid's last events reach the
// controller while the grid is half destroyed, and must not call into it (the sanitizer build sees it).
TEST(RubberBandLifetimeTest, TheControllerOutlivesTheGridItWatchesWithoutCallingIntoIt)
{
    auto page = std::make_unique<QWidget>();
    auto* view = new QListView(page.get());
    PreviewSizeHelper const sizes(*view);
    QPointer<RubberBandController> const watched = new RubberBandController(*view, sizes, page.get());
    page->show();
    // Reset by hand while sizes, which the controller was given, still exists; at the end of the
    // test sizes would go before page.
    page.reset();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
} // namespace Kelvor::Brisken::Test
