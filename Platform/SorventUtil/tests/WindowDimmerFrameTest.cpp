/*
 * Checks a frame that darkens its parent window except where lit widgets lie, and the item that
 * reports a widget's rectangle. The fixture builds a white host with two child panels, and each
 * dimmer test lays a dimmer over that host and reads single pixels back from a grab. The dimming
 * colour is opaque black, so a pixel is plainly white, black or the outline's green. The last test
 * checks the rectangle arithmetic alone, without a dimmer.
 */
#include "SorventUtil/WindowDimmerFrame.h"
#include "SorventUtil/RectItemWidget.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Sorvent {
namespace {

// Panel covers x 20 to 79 and y 20 to 59, other covers 120 to 169 both ways; the sample points of
// the tests depend on these numbers. Both are children of the host, which deletes them.
class WindowDimmerFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.resize(200, 200);
        m_host.setAutoFillBackground(true);
        QPalette palette = m_host.palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_host.setPalette(palette);
        m_panel = new QWidget(&m_host);
        m_panel->setGeometry(20, 20, 60, 40);
        m_other = new QWidget(&m_host);
        m_other->setGeometry(120, 120, 50, 50);
        m_host.show();
    }

    // Grabbing renders the host with its children anew, so a test needs no event loop between a
    // change and the reading.
    QColor At(int x, int y) { return m_host.grab().toImage().pixelColor(x, y); }

    WindowDimmerFrame::ColorsConfig const m_colors{QColor(0, 0, 0, 255), QColor(0, 200, 0), QColor(0, 0, 0, 0), 2};
    QWidget m_host;
    QWidget* m_panel = nullptr;
    QWidget* m_other = nullptr;
};

TEST_F(WindowDimmerFrameTest, DimsAllButTheLitRectangles)
{
    WindowDimmerFrame::WidgetsConfig widgets;
    widgets.lit.push_back(std::make_unique<RectItemWidget>(m_panel));
    WindowDimmerFrame dimmer(&m_host, m_colors, widgets);

    EXPECT_EQ(dimmer.geometry(), m_host.rect());
    EXPECT_EQ(At(50, 40), QColor(Qt::white));
    EXPECT_EQ(At(150, 150), QColor(Qt::black));
    EXPECT_EQ(At(10, 10), QColor(Qt::black));
}

TEST_F(WindowDimmerFrameTest, ReadsTheListsChangedInPlaceOnRepaint)
{
    WindowDimmerFrame::WidgetsConfig widgets;
    widgets.lit.push_back(std::make_unique<RectItemWidget>(m_panel));
    WindowDimmerFrame dimmer(&m_host, m_colors, widgets);

    // The dimmer was built with the panel lit; swapping the entries afterwards proves that it
    // reads the caller's lists when it paints. The lists are declared before the dimmer and so
    // outlive it.
    widgets.lit.clear();
    widgets.lit.push_back(std::make_unique<RectItemWidget>(m_other));
    widgets.highlighted.push_back(std::make_unique<RectItemWidget>(m_panel));
    dimmer.update();

    EXPECT_EQ(At(145, 145), QColor(Qt::white));
    EXPECT_EQ(At(50, 40), QColor(Qt::black));
    // x = 20 is the panel's leftmost column, where the outline runs, while (50, 40) lies well
    // inside it.
    EXPECT_EQ(At(20, 40), QColor(0, 200, 0)) << "the highlighted panel is outlined";
}

TEST_F(WindowDimmerFrameTest, FollowsItsParentsSizeAndIgnoresGoneWidgets)
{
    WindowDimmerFrame::WidgetsConfig widgets;
    widgets.lit.push_back(std::make_unique<RectItemWidget>(m_panel));
    WindowDimmerFrame dimmer(&m_host, m_colors, widgets);
    // The item in the lit list still refers to the deleted panel; it must then light nothing, so
    // the panel's old place turns black.
    delete m_panel;
    m_host.resize(300, 250);

    EXPECT_EQ(dimmer.geometry(), QRect(0, 0, 300, 250));
    EXPECT_EQ(At(50, 40), QColor(Qt::black));
}

TEST(RectItemWidgetTest, GivesTheWidgetsRectangleInTheAskersCoordinates)
{
    QWidget top;
    top.resize(200, 200);
    auto* frame = new QWidget(&top);
    frame->setGeometry(10, 10, 150, 150);
    auto* inner = new QWidget(frame);
    inner->setGeometry(5, 6, 30, 20);
    top.show();

    RectItemWidget item(inner);
    // Offsets add up through the parents: 10 + 5 = 15 and 10 + 6 = 16 for the top window, but just
    // 5 and 6 for the direct parent.
    EXPECT_EQ(item.GetRectInParentCoords(&top), QRect(15, 16, 30, 20));
    EXPECT_EQ(item.GetRectInParentCoords(frame), QRect(5, 6, 30, 20));
    EXPECT_EQ(item.GetVisibleRegionInParentCoords(&top).boundingRect(), QRect(15, 16, 30, 20));
    inner->hide();
    EXPECT_TRUE(item.GetRectInParentCoords(&top).isEmpty());
}

} // namespace
} // namespace Kelvor::Sorvent
