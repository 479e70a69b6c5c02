/*
 * Shows the field at a fixed width and compares the text on screen with the text it keeps. The
 * field never needs real focus: keys are sent straight to it, which takes the path where a cut
 * text is restored before the key is handled.
 */
#include "Dravint/ClippingTextLineEdit.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Gui {
namespace {

QString const LONG_NAME = QStringLiteral("A very long album name that cannot fit into a narrow field at all");

TEST(ClippingTextLineEditTest, ANarrowFieldShowsTheNameCutAndKeepsItWhole)
{
    ClippingTextLineEdit field(nullptr);
    field.resize(80, 24);
    field.show();

    field.SetOriginalText(LONG_NAME);

    EXPECT_NE(field.text(), LONG_NAME);
    EXPECT_TRUE(field.text().endsWith(QChar(0x2026)));
    EXPECT_EQ(field.GetOriginalText(), LONG_NAME);
}

TEST(ClippingTextLineEditTest, TypingEditsTheWholeNameAndNotTheCutOne)
{
    ClippingTextLineEdit field(nullptr);
    field.resize(80, 24);
    field.show();
    field.SetOriginalText(LONG_NAME);
    // The spy starts after the name was set, so it records only what typing causes.
    QSignalSpy changed(&field, &QLineEdit::textChanged);

    // This moves to the end of the cut text; the "!" must still land behind the last letter of the
    // full name.
    field.end(false);
    QTest::keyClicks(&field, "!");

    EXPECT_EQ(field.GetOriginalText(), LONG_NAME + "!");
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), LONG_NAME + "!") << "listeners see only full names";
}

TEST(ClippingTextLineEditTest, AShortNameIsShownAsItIs)
{
    ClippingTextLineEdit field(nullptr);
    field.resize(300, 24);
    field.show();

    field.SetOriginalText("Trips");

    EXPECT_EQ(field.text(), "Trips");
}

} // namespace
} // namespace Kelvor::Gui
