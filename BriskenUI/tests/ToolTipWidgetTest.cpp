/*
 * Checks a tip widget from placement to disposal: the arithmetic for its left edge, the deferred
 * show, the hiding on a key press and the end of its display time. Show stores the text at once
 * but the tip appears on a later turn, so the tests run the event loop before they look at it.
 */
#include "BriskenUI/UI/Notices/ToolTipWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

TEST(ToolTipWidgetTest, ClipPointPlacesTheLeftEdge)
{
    // Half of the odd width is rounded down: 100 - 41 / 2 = 80, while the right clip gives 100 -
    // 41 = 59.
    EXPECT_EQ(ToolTipWidget::LeftFor(100, 41, ToolTipWidget::ClipCenter), 80);
    EXPECT_EQ(ToolTipWidget::LeftFor(100, 41, ToolTipWidget::ClipRight), 59);
    EXPECT_EQ(ToolTipWidget::LeftFor(100, 41, ToolTipWidget::ClipLeft), 100);
    // A value outside the enumeration is placed like ClipLeft.
    EXPECT_EQ(ToolTipWidget::LeftFor(100, 41, static_cast<ToolTipWidget::ClipPoint>(7)), 100);
}

TEST(ToolTipWidgetTest, ShowsOnTheNextTurnAtTheClipPoint)
{
    ToolTipWidget tip(nullptr);
    tip.Show({400, 50}, "<b>taken</b>", 60000, false, ToolTipWidget::ClipRight);
    EXPECT_EQ(tip.text(), "<b>taken</b>");
    EXPECT_FALSE(tip.isVisible());
    QApplication::processEvents();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.textFormat(), Qt::PlainText);
    EXPECT_EQ(tip.pos(), QPoint(400 - tip.width(), 50));
}

TEST(ToolTipWidgetTest, AKeyPressAnywhereHidesItAndStillReachesItsTarget)
{
    QLineEdit target;
    target.show();
    ToolTipWidget tip(nullptr);
    tip.Show({10, 10}, "name taken", 60000, false, ToolTipWidget::ClipLeft);
    QApplication::processEvents();
    ASSERT_TRUE(tip.isVisible());
    QTest::keyClick(&target, Qt::Key_A);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(target.text(), "a");
}

TEST(ToolTipWidgetTest, ATipThatDeletesItselfIsGoneAfterItsTime)
{
    QPointer<ToolTipWidget> kept = new ToolTipWidget(nullptr);
    QPointer<ToolTipWidget> deleted = new ToolTipWidget(nullptr);
    kept->Show({0, 0}, "kept", 0, false, ToolTipWidget::ClipLeft);
    deleted->Show({0, 0}, "deleted", 0, true, ToolTipWidget::ClipLeft);
    QApplication::processEvents();
    // Deferred deletions are delivered explicitly, since processEvents alone does not promise
    // them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(deleted.isNull());
    ASSERT_FALSE(kept.isNull());
    EXPECT_FALSE(kept->isVisible());
    delete kept;
}

} // namespace
} // namespace Kelvor::Brisken::Test
