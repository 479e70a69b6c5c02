/*
 * Checks two widget helpers on real labels: clearing one widget attribute must leave its neighbour
 * set, and setting a dynamic property must change the style-sheet colour before the call returns.
 */
#include "Oskelt/WidgetStyle.h"

#include <QLabel>
#include <QPalette>
#include <QVariant>

#include <gtest/gtest.h>

namespace Kelvor::Util {
namespace {

TEST(WidgetStyleTest, RemoveMacFocusBorderOnlyClearsTheFocusFrame)
{
    QLabel label;
    label.setAttribute(Qt::WA_MacShowFocusRect, true);
    label.setAttribute(Qt::WA_Hover, true);
    RemoveMacFocusBorder(&label);
    EXPECT_FALSE(label.testAttribute(Qt::WA_MacShowFocusRect));
    EXPECT_TRUE(label.testAttribute(Qt::WA_Hover));
    RemoveMacFocusBorder(nullptr);
}

// A rule that selects on the property must take effect as soon as the property is set.
TEST(WidgetStyleTest, ApplyWidgetStyleRestylesAtOnce)
{
    QLabel label;
    label.setStyleSheet("QLabel { color: rgb(0, 0, 255); } QLabel[stateChecked=\"true\"] { color: rgb(255, 0, 0); }");
    // Polishing resolves the style sheet into the palette now; a label that was never shown could
    // otherwise still report its default colour below.
    label.ensurePolished();
    ASSERT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));

    ApplyWidgetStyle(&label, "true", "stateChecked");
    EXPECT_EQ(label.property("stateChecked").toString(), "true");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Returning to blue proves that the red rule is dropped too, not just added.
    ApplyWidgetStyle(&label, "false", "stateChecked");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

} // namespace
} // namespace Kelvor::Util
