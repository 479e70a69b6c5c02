/*
 * Pins down the preset table: the order of its rows, their names, which of them are main, and how
 * sides and units are kept. The place of a row in g_Presets matters, since tests address rows by
 * number, such as 20 for A4.
 */
#include "BriskenResize/PresetInfo.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::BriskenResize {
namespace {

// Lets the expected names be written with a plain x. Only an x between spaces is replaced, so the
// one in "px" stays. The parameter is a copy because replace edits in place.
QString Times(QString text)
{
    return text.replace(" x ", QString::fromUtf8(" \xC3\x97 "));
}

TEST(PresetInfoTest, TableRowsInOrder)
{
    QStringList const expected{"640 x 480 px",      "800 x 600 px",      "1024 x 768 px",       "1280 x 800 px",
                               "1280 x 960 px",     "1680 x 1050 px",    "1920 x 1200 px",      "2048 x 1536 px",
                               "3200 x 2400 px",    "75 x 75 %",         "50 x 50 %",           "25 x 25 %",
                               "4 x 3 cm",          "13 x 9 cm",         "15 x 10 cm",          "18 x 13 cm",
                               "20 x 15 cm",        "25 x 20 cm",        "30 x 20 cm",          "45 x 30 cm",
                               "A4 (29.7 x 21 cm)", "A5 (21 x 14.8 cm)", "A6 (14.8 x 10.5 cm)", "A7 (10.5 x 7.4 cm)",
                               "3 x 2 inches",      "6 x 4 inches",      "7 x 5 inches",        "8 x 6 inches",
                               "10 x 8 inches",     "12 x 8 inches"};
    // Runs parallel to the names above: 21 of the 30 rows are main, 6 in pixels, 3 in percent, 6
    // in centimetres and 6 in inches.
    std::vector<bool> const main{true, true, true,  false, true, false, true, true,  false, true,
                                 true, true, true,  true,  true, false, true, false, false, false,
                                 true, true, false, false, true, true,  true, true,  true,  true};
    // Fatal on a mismatch, because the loop uses the same index on both lists of 30 expected
    // entries.
    ASSERT_EQ(g_Presets.size(), 30u);
    for (std::size_t i = 0; i < g_Presets.size(); ++i) {
        EXPECT_EQ(g_Presets[i]->GetName(false, true), Times(expected[int(i)])) << i;
        EXPECT_EQ(g_Presets[i]->GetName(true, true), g_Presets[i]->GetName(false, true)) << i;
        EXPECT_EQ(g_Presets[i]->IsMain(), main[i]) << i;
    }
}

TEST(PresetInfoTest, NamesWithoutUnit)
{
    EXPECT_EQ(g_Presets[0]->GetName(false, false), Times("640 x 480"));
    EXPECT_EQ(g_Presets[20]->GetName(false, false), Times("A4 (29.7 x 21)"));
    EXPECT_EQ(g_Presets[9]->GetName(true, false), Times("75 x 75"));
}

TEST(PresetInfoTest, WidthIsTheLargerSide)
{
    EXPECT_DOUBLE_EQ(g_Presets[12]->GetWidth(), 4);
    EXPECT_DOUBLE_EQ(g_Presets[12]->GetHeight(), 3);
    EXPECT_EQ(g_Presets[20]->GetUOM(), Crestal::ResizeSettings::UOM_CM);
}

} // namespace
} // namespace Kelvor::Brisken::BriskenResize
