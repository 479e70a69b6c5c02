/*
 * Runs the tint and temperature, white balance and chroma replacement effects on frames of one to
 * three pixels and compares the resulting bytes with worked values. Most tests pass settings and a
 * frame through one helper that creates the effect, configures it and returns whatever frame the
 * effect leaves behind. Settings that amount to no change are recognised by getting back the very
 * same frame object, not just equal pixels.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectReplaceChroma.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"

#include "TestSupport/VerboseLogCapture.h"

namespace Kelvor::Proc {
namespace {

using namespace Testing;
using Bytes = std::vector<std::uint8_t>;

// The pointer is taken by value and Process may replace it, so the caller's own pointer stays as
// it was. Comparing the two tells whether the effect was skipped.
SP<IDataVideo> Apply(Settings const& settings, SP<IDataVideo> frame)
{
    auto effect = OneInput(settings.GetClassId());
    effect->SetSettings(settings);
    effect->Process(frame);
    return frame;
}

SettingsEffectTintTemperature TintTemperature(int tint, int temperature)
{
    SettingsEffectTintTemperature s;
    s.tint = tint;
    s.temperature = temperature;
    return s;
}

struct ShiftCase {
    std::string name;
    SettingsEffectTintTemperature settings;
    std::uint8_t grey; // the RGB grey of the input
    Color shifted; // the pixel before the luma is put back
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(ShiftCase const& c, std::ostream* os)
{
    *os << c.name;
}

class TintTemperatureTest : public ::testing::TestWithParam<ShiftCase> {};

// A 4:4:4 grey goes into RGB, is shifted, and comes back with the shifted chroma and its own luma.
TEST_P(TintTemperatureTest, ShiftsTheColourAndKeepsTheLuma)
{
    auto const& c = GetParam();
    Color const grey(c.grey, c.grey, c.grey);
    auto frame = PackedFrame(PIX_FMT_YUV444P, 1, 1, {grey.y()});
    // Chroma 128 is neutral, which together with the luma of plane 0 makes the input a pure grey.
    frame->GetPlane(1).data[0] = 128;
    frame->GetPlane(2).data[0] = 128;
    auto const out = Apply(c.settings, frame);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_YUV444P);
    // The luma expected here is that of the input grey, while the chroma below is that of the
    // shifted colour.
    EXPECT_EQ(PlaneBytes(out, 0), Bytes{grey.y()});
    EXPECT_EQ(PlaneBytes(out, 1), Bytes{c.shifted.u()});
    EXPECT_EQ(PlaneBytes(out, 2), Bytes{c.shifted.v()});
}

// Temperature is added to red and taken from blue, and tint is added to green, with results held
// to 0 to 255. Grey 100 at temperature 300 would give 400 and -200, so red becomes 255 and blue 0;
// green 10 at tint -30 becomes 0.
INSTANTIATE_TEST_SUITE_P(Shifts, TintTemperatureTest,
                         ::testing::Values(ShiftCase{"Warmer", TintTemperature(0, 20), 100, Color(120, 100, 80)},
                                           ShiftCase{"GreenToZero", TintTemperature(-30, 0), 10, Color(10, 0, 10)},
                                           ShiftCase{"Saturated", TintTemperature(0, 300), 100, Color(255, 100, 0)}),
                         [](::testing::TestParamInfo<ShiftCase> const& info) { return info.param.name; });

TEST(TintTemperatureTest, KeepsTheAlphaOfAFourBytePixelAndSkipsEmptySettings)
{
    auto const out =
        Apply(TintTemperature(0, 20), PackedFrame(PIX_FMT_RGBA, 2, 1, {100, 100, 100, 77, 90, 120, 200, 3}));
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGBA);
    auto const bytes = PlaneBytes(out);
    EXPECT_EQ(bytes[3], 77);
    EXPECT_EQ(bytes[7], 3);
    EXPECT_GT(bytes[0], bytes[2]) << "red above blue after warming a grey";
    auto const input = PackedFrame(PIX_FMT_RGB24, 1, 1, {1, 2, 3});
    // Pointer equality: with both shifts at 0 the frame itself must come back.
    EXPECT_EQ(Apply(TintTemperature(0, 0), input).get(), input.get());
}

struct BalanceCase {
    std::string name;
    PixFmt format;
    Color reference;
    Bytes input;
    Bytes expected;
};

void PrintTo(BalanceCase const& c, std::ostream* os)
{
    *os << c.name;
}

class WhiteBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

// The frame is one row whose width follows from the input: nine bytes at three a pixel make three
// pixels.
TEST_P(WhiteBalanceTest, MakesTheReferenceGreyOneTablePerByte)
{
    auto const& c = GetParam();
    int const bpp = PixFmtDescription::Find(c.format)->bytesPerPixel[0];
    auto const out = Apply(SettingsEffectWhiteBalance(c.reference),
                           PackedFrame(c.format, static_cast<int>(c.input.size()) / bpp, 1, c.input));
    EXPECT_EQ(out->GetPixelFormat(), c.format);
    EXPECT_EQ(PlaneBytes(out), c.expected);
}

// The reference maps to the mean of its components, (200 + 100 + 60) / 3 = 120, with one curve for
// each byte position. Below the reference the curve is a straight line from 0, so 100 in the first
// byte becomes 60, and white normally stays 255. With reference 250 the first byte has only five
// steps left above 120 and white ends at 130. The BGR case uses the same component order as RGB:
// the first table works on byte 0 whatever colour lies there.
INSTANTIATE_TEST_SUITE_P(
    References, WhiteBalanceTest,
    ::testing::Values(
        BalanceCase{"Rgb",
                    PIX_FMT_RGB24,
                    Color(200, 100, 60),
                    {200, 100, 60, 100, 50, 30, 255, 255, 255},
                    {120, 120, 120, 60, 60, 60, 255, 255, 255}},
        BalanceCase{"TableKWorksOnByteK", PIX_FMT_BGR24, Color(200, 100, 60), {200, 100, 60}, {120, 120, 120}},
        BalanceCase{"SteepUpperPartWhiteMoves", PIX_FMT_RGB24, Color(250, 100, 10), {255, 255, 255}, {130, 255, 255}},
        BalanceCase{"FourthByteKept", PIX_FMT_RGBA, Color(200, 100, 60), {200, 100, 60, 9}, {120, 120, 120, 9}}),
    [](::testing::TestParamInfo<BalanceCase> const& info) { return info.param.name; });

TEST(WhiteBalanceTest, AGreyReferenceIsEmpty)
{
    auto const input = PackedFrame(PIX_FMT_GRAY8, 2, 1, {10, 200});
    // The capture has to exist before the effect runs, or the message is missed.
    TestSupport::VerboseLogCapture log(30);
    EXPECT_EQ(Apply(SettingsEffectWhiteBalance(Color(90, 90, 90)), input).get(), input.get());
    EXPECT_TRUE(log.Has(" is empty"));
}

// Luma restoring is off so that a fully replaced pixel equals the replacement colour exactly.
SettingsEffectReplaceChroma KeyBlack(Color replacement)
{
    SettingsEffectReplaceChroma s(replacement, Color::Black());
    s.useKeyColor = true;
    s.restoreLuma = false;
    return s;
}

// SetSettings is deliberately not called. The channels may differ by 1, which leaves room for
// rounding in the colour conversion.
TEST(ReplaceChromaTest, WithoutSettingsTheFrameBecomesGreyWithItsLuma)
{
    auto effect = OneInput(SettingsEffectReplaceChroma::CLASS_ID);
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGBA, 2, 1, {200, 30, 30, 255, 20, 180, 90, 255});
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixelFormat(), PIX_FMT_RGBA);
    auto const bytes = PlaneBytes(frame);
    for (int p = 0; p < 2; ++p) {
        EXPECT_NEAR(bytes[4 * p], bytes[4 * p + 1], 1) << p;
        EXPECT_NEAR(bytes[4 * p + 2], bytes[4 * p + 1], 1) << p;
    }
    EXPECT_NE(bytes[0], bytes[4]) << "each pixel keeps its own brightness";
}

TEST(ReplaceChromaTest, AKeyColourReplacesThePixelsNearItOnly)
{
    auto const out =
        Apply(KeyBlack(Color(255, 0, 0)), PackedFrame(PIX_FMT_RGBA, 2, 1, {0, 0, 0, 255, 255, 255, 255, 255}));
    EXPECT_EQ(PlaneBytes(out), (Bytes{255, 0, 0, 255, 255, 255, 255, 255}));
}

TEST(ReplaceChromaTest, EqualThresholdsGiveAStepAtTheirLevel)
{
    auto s = KeyBlack(Color(0, 0, 255));
    // Equal thresholds leave no ramp between them, so a pixel is either replaced in full or kept:
    // level 168 lies above 127 and turns blue, level 30 lies below and stays.
    s.innerThreshold = 0.5;
    s.outerThreshold = 0.5;
    // Grey 100 lies at level 168 of the curve, grey 200 at level 30; the step lies at level 127.
    auto const out = Apply(s, PackedFrame(PIX_FMT_RGBA, 2, 1, {100, 100, 100, 255, 200, 200, 200, 255}));
    EXPECT_EQ(PlaneBytes(out), (Bytes{0, 0, 255, 255, 200, 200, 200, 255}));
}

TEST(ReplaceChromaTest, AReferencePixelOutsideTheFrameIsTakenAtItsEdgeAndNoOpacityIsEmpty)
{
    auto s = KeyBlack(Color(0, 0, 255));
    s.restoreLuma = true;
    s.matchBrightness = true;
    // Both coordinates lie outside the 2 x 1 frame, one beyond the right edge and one above the
    // top, so reading them unclamped would leave the plane.
    s.referenceX = 1000;
    s.referenceY = -5;
    SP<IDataVideo> out;
    EXPECT_NO_THROW(out = Apply(s, PackedFrame(PIX_FMT_RGBA, 2, 1, {0, 0, 0, 255, 255, 255, 255, 255})));
    EXPECT_EQ(out->GetPixelFormat(), PIX_FMT_RGBA);
    s.blendOpacity = 0;
    auto const input = PackedFrame(PIX_FMT_RGBA, 1, 1, {1, 2, 3, 4});
    EXPECT_EQ(Apply(s, input).get(), input.get());
}

} // namespace
} // namespace Kelvor::Proc
