// The theme's palette: an alias takes the value of the role it names wherever it is used, and the
// widgets' palette of an inactive window keeps its chosen rows and texts in the theme's colours.

#include "Quolm/ThemePalette.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kelvor::App::Test {
namespace {

using Role = ThemeRole;

// The contrast ratio of two opaque colours (WCAG 2).
double Contrast(QColor const& first, QColor const& second)
{
    auto const luminance = [](QColor const& colour) {
        auto const channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    double const a = luminance(first) + 0.05;
    double const b = luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

TEST(ThemePaletteTest, AnAliasTakesTheValueOfTheRoleItNames)
{
    struct Case {
        Role alias;
        char const* name;
        Role target;
    };
    for (Case const& alias :
         {Case{Role::TileBorder, "tileBorder", Role::Accent}, Case{Role::TagHover, "tagHover", Role::Selection},
          Case{Role::TileText, "tileText", Role::TextBright}, Case{Role::IconHover, "iconHover", Role::TextBright},
          Case{Role::Shadow, "shadow", Role::Backdrop},
          Case{Role::SelectionInactive, "selectionInactive", Role::Selection}}) {
        QColor const target = ThemeColor(alias.target);
        ASSERT_TRUE(target.isValid()) << alias.name;
        EXPECT_EQ(ThemeColor(alias.alias), target) << alias.name;
        QString const sheet = QStringLiteral("color: @%1;").arg(QLatin1String(alias.name));
        EXPECT_EQ(ExpandThemeTokens(sheet), QStringLiteral("color: %1;").arg(target.name())) << alias.name;
    }
}

TEST(ThemePaletteTest, TheSheetKeepsANameThePaletteLacksAndTakesLengths)
{
    EXPECT_EQ(ExpandThemeTokens(QStringLiteral("margin: @space8; color: @noSuchColour;")),
              QStringLiteral("margin: 8px; color: @noSuchColour;"));
    EXPECT_FALSE(ThemeColor(Role::Space8).isValid());
}

// Colours with an alpha channel are read as "#aarrggbb", by QColor and the sheet alike.
TEST(ThemePaletteTest, EveryColourOfTheTableReads)
{
    for (ThemeToken const& token : THEME_PALETTE) {
        if (ThemeTable::IsLength(ThemeValue(token)))
            continue;
        EXPECT_TRUE(ThemeColor(token.role).isValid()) << token.name;
    }
    EXPECT_EQ(ThemeColor(Role::Scrim).alpha(), 0xc8);
}

class InactiveWindowTest : public testing::Test {
protected:
    void SetUp() override { ApplyTheme(*qApp, QString()); }
    void TearDown() override { QApplication::setPalette(before); }

    QPalette const before = QApplication::palette();
};

// A list whose window has lost the focus to another still shows its chosen row in the theme's
// colour for inactive windows, with its text as readable as in the active one.
TEST_F(InactiveWindowTest, AChosenRowStaysThemedAndReadable)
{
    QListWidget list;
    list.addItems({QStringLiteral("Chosen"), QStringLiteral("Other")});
    list.setCurrentRow(0);
    list.resize(200, 120);
    list.show();
    QWidget other;
    other.resize(100, 100);
    other.move(300, 0);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitFor([&list] { return !list.isActiveWindow(); }, 3000));

    QImage const shown = list.viewport()->grab().toImage();
    QRect const row = list.visualItemRect(list.item(0));
    EXPECT_EQ(shown.pixelColor(row.right() - 2, row.center().y()), ThemeColor(Role::SelectionInactive));
    QPalette const palette = list.palette();
    for (auto [text, ground] :
         {std::pair{QPalette::HighlightedText, QPalette::Highlight}, std::pair{QPalette::Text, QPalette::Base},
          std::pair{QPalette::WindowText, QPalette::Window}}) {
        EXPECT_GE(Contrast(palette.color(QPalette::Inactive, text), palette.color(QPalette::Inactive, ground)), 4.5)
            << text;
        EXPECT_EQ(palette.color(QPalette::Inactive, text), ThemeColor(Role::Text)) << text;
    }
}

} // namespace
} // namespace Kelvor::App::Test
