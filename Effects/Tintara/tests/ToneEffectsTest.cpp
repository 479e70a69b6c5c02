#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectBalanceLuma.h"
#include "Dialmora/SettingsEffectBlackWhite.h"
#include "Dialmora/SettingsEffectBlendPalette.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectColorReduce.h"
#include "Dialmora/SettingsEffectGradient.h"
#include "Dialmora/SettingsEffectGradientPosterize.h"
#include "Dialmora/SettingsEffectHistogram.h"
#include "Dialmora/SettingsEffectReduceLocalLuma.h"
#include "Trivane/EffectException.h"

#include "TestSupport/VerboseLogCapture.h"

namespace Kelvor::Proc {
namespace {

using namespace Testing;
using Bytes = std::vector<std::uint8_t>;

SP<IDataVideo> Apply(std::string const& classId, Settings const& settings, SP<IDataVideo> frame)
{
    auto effect = OneInput(classId);
    effect->SetSettings(settings);
    effect->Process(frame);
    return frame;
}

SP<IDataVideo> Apply2(std::string const& classId, Settings const& settings, SP<IDataVideo> frame,
                      SP<IDataVideo const> const& second)
{
    auto effect = TwoInput(classId);
    effect->SetSettings(settings);
    effect->Process(frame, second);
    return frame;
}

// A 4:4:4 frame of one row whose luma and chroma planes hold the given samples.
SP<IDataVideo> Yuv444(Bytes const& y, Bytes const& u, Bytes const& v)
{
    auto frame = PackedFrame(PIX_FMT_YUV444P, static_cast<int>(y.size()), 1, y);
    std::copy(u.begin(), u.end(), frame->GetPlane(1).data);
    std::copy(v.begin(), v.end(), frame->GetPlane(2).data);
    return frame;
}

Bytes Ramp()
{
    Bytes bytes(256);
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

Bytes At(Bytes const& bytes, std::vector<int> const& positions)
{
    Bytes picked;
    for (int p : positions)
        picked.push_back(bytes[p]);
    return picked;
}

struct LumaCase {
    std::string name;
    SettingsEffectBalanceLuma settings;
    std::vector<int> levels;
    Bytes expected;
};

void PrintTo(LumaCase const& c, std::ostream* os)
{
    *os << c.name;
}

SettingsEffectBalanceLuma Luma(int shadows, int highlights, int brightness)
{
    SettingsEffectBalanceLuma s;
    s.shadows = shadows;
    s.highlights = highlights;
    s.brightness = brightness;
    return s;
}

class BalanceLumaTest : public ::testing::TestWithParam<LumaCase> {};

TEST_P(BalanceLumaTest, MapsTheLumaThroughItsCurveAndKeepsTheChroma)
{
    auto const& c = GetParam();
    Bytes const chroma(256, 77);
    auto const out = Apply(SettingsEffectBalanceLuma::CLASS_ID, c.settings, Yuv444(Ramp(), chroma, chroma));
    EXPECT_EQ(out->GetPixelFormat(), PIX_FMT_YUV444P);
    EXPECT_EQ(At(PlaneBytes(out, 0), c.levels), c.expected);
    EXPECT_EQ(PlaneBytes(out, 1), chroma);
    EXPECT_EQ(PlaneBytes(out, 2), chroma);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BalanceLumaTest,
    ::testing::Values(LumaCase{"Shadows7", Luma(7, 0, 0), {0, 128, 255}, {1, 128, 255}},
                      LumaCase{"HighlightsMinus7", Luma(0, -7, 0), {0, 128, 255}, {0, 127, 253}},
                      LumaCase{"Brightness25", Luma(0, 0, 25), {0, 100, 128}, {0, 200, 255}},
                      LumaCase{"BrightnessMinus25", Luma(0, 0, -25), {1, 200, 255}, {1, 100, 128}}),
    [](::testing::TestParamInfo<LumaCase> const& info) { return info.param.name; });

TEST(BalanceLumaTest, AutoLevelsStretchTheLumaThatSpans20To200)
{
    Bytes luma(20000);
    for (std::size_t k = 0; k < luma.size(); ++k)
        luma[k] = static_cast<std::uint8_t>(20 + k * 181 / luma.size());
    SettingsEffectBalanceLuma s;
    s.autoLevels = true;
    auto frame = PackedFrame(PIX_FMT_YUV444P, 200, 100, luma);
    auto const out = PlaneBytes(Apply(SettingsEffectBalanceLuma::CLASS_ID, s, frame), 0);
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out.back(), 255);
    auto const middle = std::find(luma.begin(), luma.end(), 110) - luma.begin();
    EXPECT_EQ(out[middle], 128);
}

// A frame with alpha of a luma format stays in it, so the palette colour's chroma shows unconverted.
SP<IDataVideo> Yuva444(Bytes const& y)
{
    auto frame = PackedFrame(PIX_FMT_YUVA444P, static_cast<int>(y.size()), 1, y);
    for (std::size_t i = 1; i < 4; ++i)
        std::fill(frame->GetPlane(i).data, frame->GetPlane(i).data + y.size(), i == 3 ? 255 : 128);
    return frame;
}

TEST(GradientTest, EveryGreyTakesTheChromaOfItsPaletteColour)
{
    // Lumas 16, 145 and 235 are the greys 0, 150 and 255.
    auto const input = Yuva444({16, 145, 235});
    SettingsEffectGradient s({{100, Color(255, 0, 0)}, {200, Color(0, 0, 255)}});
    auto const out = Apply(SettingsEffectGradient::CLASS_ID, s, input);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_YUVA444P);
    Color const red(255, 0, 0), middle(128, 0, 127), blue(0, 0, 255);
    EXPECT_EQ(PlaneBytes(out, 0), (Bytes{16, 145, 235}));
    EXPECT_EQ(PlaneBytes(out, 1), (Bytes{red.u(), middle.u(), blue.u()}));
    EXPECT_EQ(PlaneBytes(out, 2), (Bytes{red.v(), middle.v(), blue.v()}));
}

TEST(GradientTest, BlackToWhiteLeavesEveryGreyNeutral)
{
    auto const input = Yuva444({16, 145, 235});
    SettingsEffectGradient s({{0, Color::Black()}, {255, Color::White()}});
    auto const out = Apply(SettingsEffectGradient::CLASS_ID, s, input);
    EXPECT_EQ(PlaneBytes(out, 1), (Bytes{128, 128, 128}));
    EXPECT_EQ(PlaneBytes(out, 2), (Bytes{128, 128, 128}));
}

struct ThresholdCase {
    std::string name;
    double threshold;
    Bytes expected;
};

void PrintTo(ThresholdCase const& c, std::ostream* os)
{
    *os << c.name;
}

class BlackWhiteTest : public ::testing::TestWithParam<ThresholdCase> {};

// The light colour is red, whose grey is 76 (blue would give 29).
TEST_P(BlackWhiteTest, SplitsTheLumasAtTheThresholdIndex)
{
    SettingsEffectBlackWhite s;
    s.threshold = GetParam().threshold;
    s.lightColor = Color(255, 0, 0);
    auto const out = Apply(SettingsEffectBlackWhite::CLASS_ID, s, PackedFrame(PIX_FMT_GRAY8, 4, 1, {0, 127, 128, 255}));
    EXPECT_EQ(out->GetPixelFormat(), PIX_FMT_GRAY8);
    EXPECT_EQ(PlaneBytes(out), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BlackWhiteTest,
                         ::testing::Values(ThresholdCase{"Half", 0.5, {0, 0, 76, 76}},
                                           ThresholdCase{"JustBelowHalf", 0.498, {0, 76, 76, 76}},
                                           ThresholdCase{"Zero", 0.0, {76, 76, 76, 76}},
                                           ThresholdCase{"One", 1.0, {0, 0, 0, 0}},
                                           ThresholdCase{"Negative", -3.0, {76, 76, 76, 76}},
                                           ThresholdCase{"FarAbove", 5.0, {0, 0, 0, 0}}),
                         [](::testing::TestParamInfo<ThresholdCase> const& info) { return info.param.name; });

struct BalanceCase {
    std::string name;
    PixFmt format;
    int brightness;
    Bytes input;
    Bytes expected;
};

void PrintTo(BalanceCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ColorBalanceAutoTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(ColorBalanceAutoTest, BrightnessScalesEveryColourByteAndKeepsTheFourth)
{
    auto const& c = GetParam();
    SettingsEffectColorBalanceAuto s;
    s.brightness = c.brightness;
    auto const out = Apply(SettingsEffectColorBalanceAuto::CLASS_ID, s, PackedFrame(c.format, 1, 1, c.input));
    EXPECT_EQ(out->GetPixelFormat(), c.format);
    EXPECT_EQ(PlaneBytes(out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, ColorBalanceAutoTest,
                         ::testing::Values(BalanceCase{"Rgb", PIX_FMT_RGB24, 10, {200, 100, 50}, {255, 130, 65}},
                                           BalanceCase{"RgbDarker", PIX_FMT_RGB24, -10, {200, 100, 50}, {154, 77, 38}},
                                           BalanceCase{"Bgr", PIX_FMT_BGR24, 10, {50, 100, 200}, {65, 130, 255}},
                                           BalanceCase{"Rgba", PIX_FMT_RGBA, 10, {200, 100, 50, 9}, {255, 130, 65, 9}},
                                           BalanceCase{"Bgr0", PIX_FMT_BGR0, -10, {50, 100, 200, 3}, {38, 77, 154, 3}}),
                         [](::testing::TestParamInfo<BalanceCase> const& info) { return info.param.name; });

TEST(ColorBalanceAutoTest, AutoColourOnASmallFrameAndDefaultSettingsChangeNothing)
{
    Bytes pixels;
    for (int i = 0; i < 30; ++i)
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(40 + i), 90, static_cast<std::uint8_t>(200 - i)});
    SettingsEffectColorBalanceAuto s;
    s.autoColor = true;
    auto const input = PackedFrame(PIX_FMT_RGB24, 30, 1, pixels);
    EXPECT_EQ(PlaneBytes(Apply(SettingsEffectColorBalanceAuto::CLASS_ID, s, input)), pixels);
    SP<IDataVideo> untouched = input;
    EXPECT_EQ(Apply(SettingsEffectColorBalanceAuto::CLASS_ID, SettingsEffectColorBalanceAuto(), untouched).get(),
              input.get());
}

TEST(ColorBalanceAutoTest, AutoToneStretchesAFlatFrame)
{
    SettingsEffectColorBalanceAuto s;
    s.autoTone = true;
    auto const out =
        Apply(SettingsEffectColorBalanceAuto::CLASS_ID, s, PackedFrame(PIX_FMT_RGB24, 1, 1, {100, 100, 100}));
    // One pixel clips nothing: the levels stay (0, 255), so the channel and the luma tables are the gamma alone
    // and the channel takes it twice.
    auto gamma = [](int i) { return static_cast<int>(std::pow(i / 255.0, 1.0402365193472645) * 255.0 + 0.5); };
    int const twice = gamma(gamma(100));
    EXPECT_EQ(PlaneBytes(out), (Bytes(3, static_cast<std::uint8_t>(twice))));
}

struct ReduceCase {
    std::string name;
    PixFmt format;
    double threshold;
    Bytes input;
    Bytes expected;
};

void PrintTo(ReduceCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ColorReduceTest : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(ColorReduceTest, NeutralisesRedWhereItDominates)
{
    auto const& c = GetParam();
    SettingsEffectColorReduce s;
    s.threshold = c.threshold;
    int const bpp = PixFmtDescription::Find(c.format)->bytesPerPixel[0];
    auto const out = Apply(SettingsEffectColorReduce::CLASS_ID, s,
                           PackedFrame(c.format, static_cast<int>(c.input.size()) / bpp, 1, c.input));
    EXPECT_EQ(PlaneBytes(out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, ColorReduceTest,
    ::testing::Values(
        ReduceCase{"RedGreyBlackPureRed",
                   PIX_FMT_RGB24,
                   1.2,
                   {200, 50, 50, 120, 120, 120, 0, 0, 0, 255, 0, 0},
                   {59, 59, 59, 120, 120, 120, 0, 0, 0, 0, 0, 0}},
        ReduceCase{"TintOfTheDarkestPixel", PIX_FMT_RGB24, 1.2, {200, 50, 50, 10, 20, 30}, {59, 69, 79, 10, 20, 30}},
        ReduceCase{
            "TintPlusGreySaturates", PIX_FMT_RGB24, 0.2, {255, 200, 200, 10, 40, 70}, {234, 255, 255, 10, 40, 70}},
        ReduceCase{"FourthComponentFirstIsKept",
                   PIX_FMT_ARGB,
                   1.2,
                   {77, 200, 50, 50, 66, 0, 0, 0},
                   {77, 59, 59, 59, 66, 0, 0, 0}},
        ReduceCase{"BlueFirst", PIX_FMT_BGR24, 1.2, {50, 50, 200, 0, 0, 0}, {59, 59, 59, 0, 0, 0}}),
    [](::testing::TestParamInfo<ReduceCase> const& info) { return info.param.name; });

TEST(ColorReduceTest, AnUnknownChannelFailsOnTheFirstFrame)
{
    SettingsEffectColorReduce s;
    s.channel = 3;
    auto effect = OneInput(SettingsEffectColorReduce::CLASS_ID);
    effect->SetSettings(static_cast<Settings const&>(s));
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGB24, 1, 1, {1, 2, 3});
    EXPECT_THROW(effect->Process(frame), std::runtime_error);
}

SettingsEffectBlendPalette Palette(std::map<std::uint8_t, Color> palette, int opacity, int offsetX = 0)
{
    SettingsEffectBlendPalette s(palette);
    s.opacity = opacity;
    s.offsetX = offsetX;
    return s;
}

struct PaletteCase {
    std::string name;
    PixFmt format;
    SettingsEffectBlendPalette settings;
    Bytes frame;
    Bytes expected;
};

void PrintTo(PaletteCase const& c, std::ostream* os)
{
    *os << c.name;
}

class BlendPaletteTest : public ::testing::TestWithParam<PaletteCase> {};

// Index 5 is painted, index 9 has no entry.
TEST_P(BlendPaletteTest, PaintsTheIndexedPixels)
{
    auto const& c = GetParam();
    auto const index = PackedFrame(PIX_FMT_GRAY8, 2, 1, {5, 9});
    auto const out =
        Apply2(SettingsEffectBlendPalette::CLASS_ID, c.settings, PackedFrame(c.format, 2, 1, c.frame), index);
    EXPECT_EQ(PlaneBytes(out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, BlendPaletteTest,
                         ::testing::Values(PaletteCase{"RgbOpaque",
                                                       PIX_FMT_RGB24,
                                                       Palette({{5, Color(255, 0, 0)}}, 255),
                                                       {10, 20, 30, 40, 50, 60},
                                                       {255, 0, 0, 40, 50, 60}},
                                           PaletteCase{"RgbHalf",
                                                       PIX_FMT_RGB24,
                                                       Palette({{5, Color(255, 0, 0)}}, 128),
                                                       {10, 20, 30, 40, 50, 60},
                                                       {132, 9, 14, 40, 50, 60}},
                                           PaletteCase{"BgrHalf",
                                                       PIX_FMT_BGR24,
                                                       Palette({{5, Color(255, 0, 0)}}, 128),
                                                       {30, 20, 10, 60, 50, 40},
                                                       {14, 9, 132, 60, 50, 40}},
                                           PaletteCase{"RgbaKeepsTheFourthByte",
                                                       PIX_FMT_RGBA,
                                                       Palette({{5, Color(255, 0, 0)}}, 128),
                                                       {10, 20, 30, 40, 1, 2, 3, 4},
                                                       {132, 9, 14, 40, 1, 2, 3, 4}},
                                           PaletteCase{"Bgr0",
                                                       PIX_FMT_BGR0,
                                                       Palette({{5, Color(0, 0, 255)}}, 255),
                                                       {1, 2, 3, 4, 5, 6, 7, 8},
                                                       {255, 0, 0, 4, 5, 6, 7, 8}},
                                           PaletteCase{"TransparentColour",
                                                       PIX_FMT_RGB24,
                                                       Palette({{5, Color(255, 0, 0, 0)}}, 255),
                                                       {10, 20, 30, 40, 50, 60},
                                                       {10, 20, 30, 40, 50, 60}},
                                           PaletteCase{"OpacityAboveTheRange",
                                                       PIX_FMT_RGB24,
                                                       Palette({{5, Color(255, 0, 0)}}, 300),
                                                       {10, 20, 30, 40, 50, 60},
                                                       {255, 0, 0, 40, 50, 60}},
                                           PaletteCase{"ShiftedLeftOnePixel",
                                                       PIX_FMT_RGB24,
                                                       Palette({{9, Color(0, 255, 0)}}, 255, -1),
                                                       {10, 20, 30, 40, 50, 60},
                                                       {0, 255, 0, 40, 50, 60}},
                                           PaletteCase{"ShiftedOffTheFrame",
                                                       PIX_FMT_RGB24,
                                                       Palette({{5, Color(0, 255, 0)}}, 255, 2),
                                                       {10, 20, 30, 40, 50, 60},
                                                       {10, 20, 30, 40, 50, 60}}),
                         [](::testing::TestParamInfo<PaletteCase> const& info) { return info.param.name; });

TEST(BlendPaletteTest, AYuvFrameIsRefused)
{
    auto effect = TwoInput(SettingsEffectBlendPalette::CLASS_ID);
    effect->SetSettings(static_cast<Settings const&>(Palette({{5, Color::White()}}, 255)));
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_YUV420P, 2, 2, {});
    try {
        effect->Process(frame, PackedFrame(PIX_FMT_GRAY8, 2, 2, {5, 5, 5, 5}));
        FAIL() << "no exception";
    } catch (EffectException const& e) {
        EXPECT_EQ(GetDescription(e), "Pixel format is not supported!");
    }
}

TEST(BlendPaletteTest, AnEmptyPaletteMovesTheOverlayAndKeepsItsOpacity)
{
    auto effect = TwoInput(SettingsEffectBlendPalette::CLASS_ID);
    effect->SetSettings(static_cast<Settings const&>(Palette({{5, Color(255, 0, 0)}}, 128)));
    effect->SetSettings(static_cast<Settings const&>(Palette({}, 255, 1)));
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGB24, 2, 1, {10, 20, 30, 10, 20, 30});
    effect->Process(frame, PackedFrame(PIX_FMT_GRAY8, 2, 1, {5, 9}));
    EXPECT_EQ(PlaneBytes(frame), (Bytes{10, 20, 30, 132, 9, 14}));
}

TEST(GradientPosterizeTest, EveryBandTakesTheMeanChromaOfItsPixels)
{
    SettingsEffectGradientPosterize one(1);
    auto const flat = Apply(SettingsEffectGradientPosterize::CLASS_ID, one,
                            Yuv444({0, 100, 200, 255}, {10, 20, 30, 41}, {0, 0, 0, 3}));
    EXPECT_EQ(PlaneBytes(flat, 0), (Bytes{0, 100, 200, 255}));
    EXPECT_EQ(PlaneBytes(flat, 1), (Bytes{25, 25, 25, 25}));
    EXPECT_EQ(PlaneBytes(flat, 2), (Bytes{0, 0, 0, 0}));
    SettingsEffectGradientPosterize two(2);
    auto const bands = Apply(SettingsEffectGradientPosterize::CLASS_ID, two,
                             Yuv444({0, 100, 200, 255}, {10, 20, 30, 41}, {0, 0, 0, 3}));
    EXPECT_EQ(PlaneBytes(bands, 1), (Bytes{15, 15, 35, 35}));
    EXPECT_EQ(PlaneBytes(bands, 2), (Bytes{0, 0, 1, 1}));
}

TEST(GradientPosterizeTest, AnRgbFrameComesBackInAPlanarFormat)
{
    auto const out = Apply(SettingsEffectGradientPosterize::CLASS_ID, SettingsEffectGradientPosterize(3),
                           PackedFrame(PIX_FMT_RGB24, 2, 1, {10, 20, 30, 200, 100, 0}));
    EXPECT_EQ(out->GetPixelFormat(), PIX_FMT_YUV444P);
}

TEST(HistogramTest, AUniformGreyLightsOneColumnInLightGreyAboveTheRamp)
{
    auto const out = Apply(SettingsEffectHistogram::CLASS_ID, SettingsEffectHistogram(),
                           PackedFrame(PIX_FMT_RGB24, 8, 8, Bytes(192, 128)));
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGBA);
    ASSERT_EQ(out->GetFrameInfo().width, 256u);
    ASSERT_EQ(out->GetFrameInfo().height, 62u);
    auto const plane = SP<IDataVideo const>(out)->GetPlane(0);
    auto pixel = [&](int x, int y) {
        auto const* p = plane.GetOffsetPtr(x, y);
        return Bytes{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(128, 0), (Bytes{0, 0, 0, 1}));
    for (int y = 1; y < 50; ++y)
        EXPECT_EQ(pixel(128, y), (Bytes{239, 239, 239, 255})) << y;
    EXPECT_EQ(pixel(127, 25), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(pixel(40, 50), (Bytes{40, 40, 40, 255}));
    EXPECT_EQ(pixel(200, 61), (Bytes{200, 200, 200, 255}));
}

TEST(HistogramTest, OnlyTheEnabledChannelIsDrawn)
{
    SettingsEffectHistogram s;
    s.channelMask = 1;
    auto const out = Apply(SettingsEffectHistogram::CLASS_ID, s, PackedFrame(PIX_FMT_RGB24, 8, 8, Bytes(192, 128)));
    auto const* p = SP<IDataVideo const>(out)->GetPlane(0).GetOffsetPtr(128, 10);
    EXPECT_EQ((Bytes{p[0], p[1], p[2], p[3]}), (Bytes{255, 0, 0, 255}));
}

SettingsEffectReduceLocalLuma Rect(int x, int width, double strength = 1.0)
{
    return SettingsEffectReduceLocalLuma(x, 0, width, 1, strength);
}

TEST(ReduceLocalLumaTest, LowersTheBrightestLumaThenBlendsInTheBlur)
{
    auto const mask = PackedFrame(PIX_FMT_GRAY8, 4, 1, Bytes(4, 255));
    auto const out = Apply2(SettingsEffectReduceLocalLuma::CLASS_ID, Rect(0, 4),
                            PackedFrame(PIX_FMT_GRAY8, 4, 1, {100, 200, 210, 50}), mask);
    // 200 and 210 drop to 180 and 190, then the box blur of three replaces every luma.
    EXPECT_EQ(PlaneBytes(out), (Bytes{153, 157, 140, 143}));
}

TEST(ReduceLocalLumaTest, TheReductionStopsAtBlack)
{
    auto const mask = PackedFrame(PIX_FMT_GRAY8, 3, 1, Bytes(3, 255));
    auto const out = Apply2(SettingsEffectReduceLocalLuma::CLASS_ID, Rect(0, 3),
                            PackedFrame(PIX_FMT_GRAY8, 3, 1, {5, 15, 10}), mask);
    EXPECT_EQ(PlaneBytes(out), (Bytes{0, 0, 0}));
}

TEST(ReduceLocalLumaTest, AZeroMaskAZeroStrengthOrARectangleBesideTheFrameChangeNothing)
{
    Bytes const luma{100, 200, 210, 50};
    auto const input = PackedFrame(PIX_FMT_GRAY8, 4, 1, luma);
    EXPECT_EQ(PlaneBytes(Apply2(SettingsEffectReduceLocalLuma::CLASS_ID, Rect(0, 4), input,
                                PackedFrame(PIX_FMT_GRAY8, 4, 1, Bytes(4, 0)))),
              luma);
    auto const full = PackedFrame(PIX_FMT_GRAY8, 4, 1, Bytes(4, 255));
    EXPECT_EQ(Apply2(SettingsEffectReduceLocalLuma::CLASS_ID, Rect(0, 4, 0.0), input, full).get(), input.get());
    EXPECT_EQ(Apply2(SettingsEffectReduceLocalLuma::CLASS_ID, Rect(4, 4), input, full).get(), input.get());
    EXPECT_EQ(PlaneBytes(input), luma);
}

TEST(ReduceLocalLumaTest, OnA420FrameTheRectangleStartsAndEndsOnWholeChromaSamples)
{
    int const width = 160;
    int const height = 80;
    auto frame = PackedFrame(PIX_FMT_YUV420P, width, height, Bytes(width * height, 200));
    for (std::size_t p : {1, 2}) {
        auto plane = frame->GetPlane(p);
        for (int y = 0; y < plane.rows; ++y)
            std::fill(plane.data + y * plane.stride, plane.data + y * plane.stride + plane.rowBytes, 128);
    }
    auto const mask = PackedFrame(PIX_FMT_GRAY8, width, height, Bytes(width * height, 255));
    auto const out = Apply2(SettingsEffectReduceLocalLuma::CLASS_ID,
                            SettingsEffectReduceLocalLuma(101, 51, 31, 21, 1.0), frame, mask);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_YUV420P);
    Bytes const luma = PlaneBytes(out);
    auto const changed = [&luma](int x, int y) { return luma[y * width + x] != 200; };
    // (101, 51) of 31 x 21 is treated as (100, 50) of 30 x 20: columns 100 to 129, rows 50 to 69.
    for (int y : {50, 60, 69}) {
        EXPECT_FALSE(changed(99, y)) << y;
        EXPECT_TRUE(changed(100, y)) << y;
        EXPECT_TRUE(changed(129, y)) << y;
        EXPECT_FALSE(changed(130, y)) << y;
    }
    for (int x : {100, 115, 129}) {
        EXPECT_FALSE(changed(x, 49)) << x;
        EXPECT_TRUE(changed(x, 50)) << x;
        EXPECT_FALSE(changed(x, 70)) << x;
    }
}

} // namespace
} // namespace Kelvor::Proc
