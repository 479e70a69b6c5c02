/*
 * Runs morphology, contour and shape effects on small made-up frames and compares exact pixel
 * values. Draw creates the effect from the class id its settings carry, so one helper serves three
 * settings classes. Grey turns a text picture into a frame, and WhiteCount or PlaneBytes reads the
 * result back. Single pixels are addressed as y * width + x, times four in the BGRA frame.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectDrawContours.h"
#include "Dialmora/SettingsEffectDrawShape.h"
#include "Dialmora/SettingsEffectMorphology.h"

#include <numeric>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// The pointer is taken by value because Process may put another frame into it, so callers must
// look at the returned one.
SP<IDataVideo> Draw(Settings const& settings, SP<IDataVideo> frame)
{
    auto effect = OneInput(settings.GetClassId(), ImplNames::DEFAULT);
    effect->SetSettings(settings);
    effect->Process(frame);
    return frame;
}

// A grey frame, white where the picture (rows of '#' and '.') has '#'.
SP<IDataVideo> Grey(std::vector<std::string> const& picture)
{
    std::vector<std::uint8_t> bytes;
    for (auto const& row : picture)
        for (char c : row)
            bytes.push_back(c == '#' ? 255 : 0);
    // The width comes from the first row, so the picture needs at least one row, and rows of equal
    // length to match the byte count.
    return PackedFrame(PIX_FMT_GRAY8, static_cast<int>(picture[0].size()), static_cast<int>(picture.size()), bytes);
}

int WhiteCount(SP<IDataVideo> const& frame)
{
    auto const bytes = PlaneBytes(frame);
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), 255));
}

struct MorphologyCase {
    int operation;
    int expectedWhite;
};

class MorphologyTest : public ::testing::TestWithParam<MorphologyCase> {};

// Two 3 x 3 squares one pixel apart.
TEST_P(MorphologyTest, TheOperationNumberSaysWhatHappensToTheBrightSquares)
{
    auto const frame =
        Grey({"...........", "...........", "..###.###..", "..###.###..", "..###.###..", "...........", "..........."});
    SettingsEffectMorphology const settings(SettingsEffectMorphology::Operation(GetParam().operation), 1,
                                            SettingsEffectMorphology::Rect, 1);
    EXPECT_EQ(WhiteCount(Draw(settings, frame)), GetParam().expectedWhite);
}

// The squares hold 18 pixels. Operation 1 leaves the centre of each, 2. Operation 2 grows them to
// 5 x 5 and they share a column, 9 * 5 = 45. Operation 3 is the difference of those two, 43.
// Operation 4 gives the 18 back, and operation 5 also fills the 1 x 3 gap, 21.
INSTANTIATE_TEST_SUITE_P(Numbers, MorphologyTest,
                         ::testing::Values(MorphologyCase{1, 2}, MorphologyCase{2, 45}, MorphologyCase{3, 43},
                                           MorphologyCase{4, 18}, MorphologyCase{5, 21}));

TEST(DrawingLayerEffectsTest, AFilledContourTakesTheColourInTheFramesOwnTerms)
{
    std::vector<Geometry::Point<int>> const square{{1, 1}, {4, 1}, {4, 4}, {1, 4}};
    auto grey = Draw(SettingsEffectDrawContours(square, Color(3, 3, 3, 255)),
                     Grey({"......", "......", "......", "......", "......", "......"}));
    EXPECT_EQ(PlaneBytes(grey)[2 * 6 + 2], 3);
    EXPECT_EQ(PlaneBytes(grey)[0], 0);
    auto bgra = Draw(SettingsEffectDrawContours(square, Color(1, 2, 3, 4)),
                     PackedFrame(PIX_FMT_BGRA, 6, 6, std::vector<std::uint8_t>(6 * 6 * 4, 0)));
    auto const bytes = PlaneBytes(bgra);
    // Pixel (2, 2) is number 14, so its bytes are 56 to 59. Red 1, green 2, blue 3 and alpha 4
    // must be stored blue first.
    EXPECT_EQ((std::vector<int>(bytes.begin() + (2 * 6 + 2) * 4, bytes.begin() + (2 * 6 + 3) * 4)),
              (std::vector<int>{3, 2, 1, 4}));
}

TEST(DrawingLayerEffectsTest, AFilledArcIsTheSectorBetweenItsAnglesClockwiseFromTheRight)
{
    SettingsEffectDrawShape shape;
    shape.color = Color::White();
    shape.value = 1;
    shape.center = {10, 10};
    shape.axes = {8, 8};
    shape.startAngle = 0;
    shape.endAngle = 180;
    std::vector<std::string> const blank(21, std::string(21, '.'));
    auto const bytes = PlaneBytes(Draw(shape, Grey(blank)));
    // Rows grow downwards, so 0 to 180 clockwise is the lower half: five rows below the centre is
    // filled, five rows above is not.
    EXPECT_EQ(bytes[15 * 21 + 10], 255);
    EXPECT_EQ(bytes[5 * 21 + 10], 0);
}

} // namespace
} // namespace Kelvor::Proc
