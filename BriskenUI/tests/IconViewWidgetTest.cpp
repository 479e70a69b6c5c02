/*
 * Shows an icon grid over a small list model and checks its starting selection, its reaction to
 * clicks and its wrapping when narrowed. A test builds an IconGrid, which sets up and shows the
 * widget, then sends mouse clicks or a new size to it and reads the result from the inner list
 * view. The model and the delegate stay with the grid for the whole test.
 */
#include "BriskenUI/UI/Dialogs/IconViewWidget.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include "QuietShow.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Square icons of a fixed size, with the spacing the widget asks for at the invalid index.
class IconModel : public QAbstractListModel {
public:
    explicit IconModel(int count) : m_count(count) {}
    int rowCount(QModelIndex const& parent) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(QModelIndex const& index, int role) const override
    {
        // The invalid index stands for the model as a whole: it answers 4 for the spacing role and
        // an empty value for other roles.
        if (!index.isValid())
            return role == IconViewWidget::SPACING_ROLE ? QVariant(4) : QVariant();
        if (role == Qt::DisplayRole)
            return QString::number(index.row());
        if (role == Qt::SizeHintRole)
            return QSize(40, 40);
        return {};
    }

private:
    int m_count;
};

struct IconGrid {
    explicit IconGrid(int row, int count = 12) : model(count)
    {
        grid.resize(300, 200);
        grid.Setup(&model, &delegate, row);
        QuietShow(grid);
        // Pending layout and show events run here, so that the icon rectangles used for click
        // positions are up to date.
        QApplication::processEvents();
    }
    QListView* View() const { return grid.findChild<QListView*>("listView"); }
    QPoint CentreOf(int row) const { return View()->visualRect(model.index(row, 0)).center(); }
    int SelectedCount() const { return View()->selectionModel()->selectedIndexes().size(); }

    // The grid is declared last and so destroyed first, while the model and delegate it was given
    // by pointer still exist.
    IconModel model;
    QStyledItemDelegate delegate;
    IconViewWidget grid{nullptr};
};

class IconViewSetupTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(IconViewSetupTest, StartsOnTheGivenRowWhenItExists)
{
    auto const [row, expected] = GetParam();
    IconGrid icons(row);
    EXPECT_EQ(icons.grid.GetCurrentIndex(), expected);
    EXPECT_EQ(icons.SelectedCount(), expected < 0 ? 0 : 1);
    EXPECT_EQ(icons.View()->spacing(), 4);
}

// With 12 icons the rows run from 0 to 11, so 12 is just past the end and, like -1, leaves nothing
// selected.
INSTANTIATE_TEST_SUITE_P(Rows, IconViewSetupTest,
                         testing::Values(std::pair{0, 0}, std::pair{5, 5}, std::pair{12, -1}, std::pair{-1, -1}));

TEST(IconViewWidgetTest, SelectingAnotherIconReportsItsRowOnce)
{
    IconGrid icons(2);
    // The spy starts after the set-up, so selecting the starting row is not counted.
    QSignalSpy changes(&icons.grid, &IconViewWidget::currentItemChange);
    QTest::mouseClick(icons.View()->viewport(), Qt::LeftButton, Qt::NoModifier, icons.CentreOf(7));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 7);
    EXPECT_EQ(icons.grid.GetCurrentIndex(), 7);
}

TEST(IconViewWidgetTest, CtrlClickOnTheSelectedIconKeepsItSelectedAndReportsNothing)
{
    IconGrid icons(3);
    QSignalSpy changes(&icons.grid, &IconViewWidget::currentItemChange);
    QTest::mouseClick(icons.View()->viewport(), Qt::LeftButton, Qt::ControlModifier, icons.CentreOf(3));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(icons.SelectedCount(), 1);
    EXPECT_TRUE(icons.View()->selectionModel()->isSelected(icons.model.index(3, 0)));
}

TEST(IconViewWidgetTest, NarrowingRewrapsWithoutScrollBars)
{
    IconGrid icons(0);
    int const wideBottom = icons.View()->visualRect(icons.model.index(11, 0)).bottom();
    // At 120 pixels at most two 40-pixel icons fit beside their spacing, so the 12 icons need at
    // least six rows and the last one moves down.
    icons.grid.resize(120, 200);
    QApplication::processEvents();
    EXPECT_GT(icons.View()->visualRect(icons.model.index(11, 0)).bottom(), wideBottom);
    EXPECT_FALSE(icons.View()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(icons.View()->horizontalScrollBar()->isVisible());
}

} // namespace
} // namespace Kelvor::Brisken::Test
