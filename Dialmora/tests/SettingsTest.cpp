#include "Dialmora/SettingsEffectAcid.h"
#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectBalanceLuma.h"
#include "Dialmora/SettingsEffectBiColorToning.h"
#include "Dialmora/SettingsEffectBlackWhite.h"
#include "Dialmora/SettingsEffectBlendPalette.h"
#include "Dialmora/SettingsEffectBlurAdaptive.h"
#include "Dialmora/SettingsEffectBlurMotion.h"
#include "Dialmora/SettingsEffectCLAHE.h"
#include "Dialmora/SettingsEffectCharcoal.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectColorReduce.h"
#include "Dialmora/SettingsEffectCompose.h"
#include "Dialmora/SettingsEffectCustom.h"
#include "Dialmora/SettingsEffectDeepColorizer.h"
#include "Dialmora/SettingsEffectDetailsEnhance.h"
#include "Dialmora/SettingsEffectDetailsEnhanceEx.h"
#include "Dialmora/SettingsEffectDrawContours.h"
#include "Dialmora/SettingsEffectDrawShape.h"
#include "Dialmora/SettingsEffectDreamscope.h"
#include "Dialmora/SettingsEffectEmpty.h"
#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Dialmora/SettingsEffectFindContours.h"
#include "Dialmora/SettingsEffectFloodFill.h"
#include "Dialmora/SettingsEffectGradient.h"
#include "Dialmora/SettingsEffectGradientPosterize.h"
#include "Dialmora/SettingsEffectGrayscale.h"
#include "Dialmora/SettingsEffectGuidedFilter.h"
#include "Dialmora/SettingsEffectHistogram.h"
#include "Dialmora/SettingsEffectInpaint.h"
#include "Dialmora/SettingsEffectInverseDiffusion.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Dialmora/SettingsEffectRawDecoder.h"
#include "Dialmora/SettingsEffectReduceLocalLuma.h"
#include "Dialmora/SettingsEffectRemapping.h"
#include "Dialmora/SettingsEffectSepia.h"
#include "Dialmora/SettingsEffectShade.h"
#include "Dialmora/SettingsEffectSplitToning.h"
#include "Dialmora/SettingsEffectTexture.h"
#include "Dialmora/SettingsEffectVibrance.h"
#include "Dialmora/SettingsEffectVideoGenerator.h"
#include "Dialmora/SettingsEffectVideoIO.h"
#include "Trivane/SettingsException.h"

#include "SettingsClassCase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Kelvor::Proc {
namespace {

// One double or float field of one class moved by `delta` from its value in a default object.
struct ToleranceCase {
    std::string name;
    std::function<bool(double delta)> equalAfterShift;
    double delta;
    bool equal;
};

void PrintTo(ToleranceCase const& c, std::ostream* os)
{
    *os << c.name;
}

template <class S>
std::function<bool(double)> ShiftDouble(S base, double S::*field)
{
    return [base, field](double delta) {
        S shifted = base;
        shifted.*field = base.*field + delta;
        return base == shifted;
    };
}

std::function<bool(double)> ShiftRawFloat(float RAW::RawDecoderParameters::*field)
{
    return [field](double delta) {
        SettingsEffectRawDecoder const base;
        SettingsEffectRawDecoder shifted = base;
        shifted.parameters.*field = base.parameters.*field + static_cast<float>(delta);
        return base == shifted;
    };
}

SettingsEffectInverseDiffusion InverseDiffusion(int mode)
{
    SettingsEffectInverseDiffusion settings(0.5);
    settings.mode = mode;
    return settings;
}

class SettingsToleranceTest : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(SettingsToleranceTest, ComparesWithinTheToleranceOfItsClass)
{
    ToleranceCase const& c = GetParam();
    EXPECT_EQ(c.equalAfterShift(c.delta), c.equal) << c.name << " shifted by " << c.delta;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SettingsToleranceTest,
    ::testing::Values(
        ToleranceCase{"AcidUnchanged", ShiftDouble(SettingsEffectAcid(), &SettingsEffectAcid::value2), 0, true},
        ToleranceCase{"AcidUpToTheBound", ShiftDouble(SettingsEffectAcid(), &SettingsEffectAcid::value2), 1e-5, true},
        ToleranceCase{"AcidDownToTheBound", ShiftDouble(SettingsEffectAcid(), &SettingsEffectAcid::value2), -1e-5,
                      true},
        ToleranceCase{"AcidBeyond", ShiftDouble(SettingsEffectAcid(), &SettingsEffectAcid::value2), 2e-5, false},
        ToleranceCase{"AcidBelow", ShiftDouble(SettingsEffectAcid(), &SettingsEffectAcid::value2), -2e-5, false},
        ToleranceCase{"BlurAdaptiveBound",
                      ShiftDouble(SettingsEffectBlurAdaptive(), &SettingsEffectBlurAdaptive::value1), 1e-5, true},
        ToleranceCase{"BlurMotionLastField", ShiftDouble(SettingsEffectBlurMotion(), &SettingsEffectBlurMotion::value3),
                      1e-4, false},
        ToleranceCase{"GuidedFilterBound",
                      ShiftDouble(SettingsEffectGuidedFilter(), &SettingsEffectGuidedFilter::value3), -1e-5, true},
        ToleranceCase{"DrawShapeEndAngle", ShiftDouble(SettingsEffectDrawShape(), &SettingsEffectDrawShape::endAngle),
                      0.5, false},
        ToleranceCase{"ShadeSecondValue", ShiftDouble(SettingsEffectShade(), &SettingsEffectShade::value2), 3e-5,
                      false},
        ToleranceCase{"TextureLastField", ShiftDouble(SettingsEffectTexture(), &SettingsEffectTexture::value4), 1e-5,
                      true},
        ToleranceCase{"SepiaBeyond", ShiftDouble(SettingsEffectSepia(), &SettingsEffectSepia::value), 1.1e-5, false},
        ToleranceCase{"InpaintStrictWithin", ShiftDouble(SettingsEffectInpaint(), &SettingsEffectInpaint::value1),
                      0.5e-5, true},
        ToleranceCase{"InpaintStrictAtTheBound", ShiftDouble(SettingsEffectInpaint(), &SettingsEffectInpaint::value1),
                      1e-5, false},
        ToleranceCase{"InpaintStrictBelowTheBound",
                      ShiftDouble(SettingsEffectInpaint(), &SettingsEffectInpaint::value1), -1e-5, false},
        ToleranceCase{"InverseDiffusionStrength",
                      ShiftDouble(InverseDiffusion(0), &SettingsEffectInverseDiffusion::strength), 1e-3, false},
        ToleranceCase{"InverseDiffusionModeZeroIgnoresValues",
                      ShiftDouble(InverseDiffusion(0), &SettingsEffectInverseDiffusion::value2), 1.0, true},
        ToleranceCase{"InverseDiffusionModeOneComparesValues",
                      ShiftDouble(InverseDiffusion(1), &SettingsEffectInverseDiffusion::value2), 1.0, false},
        ToleranceCase{"RawFloatBound", ShiftRawFloat(&RAW::RawDecoderParameters::value3), 1e-5, true},
        ToleranceCase{"RawFloatBeyond", ShiftRawFloat(&RAW::RawDecoderParameters::value6), 1e-4, false},
        ToleranceCase{"AutoEnhanceWithin",
                      ShiftDouble(SettingsEffectAutoEnhance(50.0), &SettingsEffectAutoEnhance::strength), 5e-6, true},
        ToleranceCase{"AutoEnhanceBeyond",
                      ShiftDouble(SettingsEffectAutoEnhance(50.0), &SettingsEffectAutoEnhance::strength), 2e-5, false},
        ToleranceCase{"BlackWhiteWithin", ShiftDouble(SettingsEffectBlackWhite(), &SettingsEffectBlackWhite::threshold),
                      5e-6, true},
        ToleranceCase{"BlackWhiteBeyond", ShiftDouble(SettingsEffectBlackWhite(), &SettingsEffectBlackWhite::threshold),
                      2e-5, false},
        ToleranceCase{"ColorReduceBound",
                      ShiftDouble(SettingsEffectColorReduce(), &SettingsEffectColorReduce::threshold), -1e-5, true},
        ToleranceCase{"ColorReduceBeyond",
                      ShiftDouble(SettingsEffectColorReduce(), &SettingsEffectColorReduce::threshold), 2e-5, false},
        ToleranceCase{"ReduceLocalLumaBound",
                      ShiftDouble(SettingsEffectReduceLocalLuma(0, 0, 4, 4, 0.5),
                                  &SettingsEffectReduceLocalLuma::strength),
                      1e-5, true},
        ToleranceCase{"ReduceLocalLumaBeyond",
                      ShiftDouble(SettingsEffectReduceLocalLuma(0, 0, 4, 4, 0.5),
                                  &SettingsEffectReduceLocalLuma::strength),
                      2e-5, false}),
    [](::testing::TestParamInfo<ToleranceCase> const& info) { return info.param.name; });

TEST(SettingsEqualityTest, EmbeddedSettingsCompareByTheirOwnFields)
{
    SettingsEffectTexture const base;
    SettingsEffectTexture changed = base;
    changed.generator.string1 = "noise";
    EXPECT_FALSE(base == changed);
    EXPECT_TRUE(base != changed);
    EXPECT_FALSE(base.IsEqualTo(changed));
}

TEST(SettingsEqualityTest, IsEqualToComparesValuesOfTheSameClassOnly)
{
    SettingsEffectSepia const sepia;
    EXPECT_TRUE(sepia.IsEqualTo(SettingsEffectSepia()));
    SettingsEffectSepia darker;
    darker.value = 0.3;
    EXPECT_FALSE(sepia.IsEqualTo(darker));
    EXPECT_THROW(sepia.IsEqualTo(SettingsEffectShade()), std::bad_cast);
}

TEST(SettingsEqualityTest, RemappingSettingsAreNeverEqual)
{
    SettingsEffectRemapping const remapping;
    EXPECT_FALSE(remapping == remapping);
    EXPECT_FALSE(remapping.IsEqualTo(remapping));
}

// The classes that compare only through operator==: IsEqualTo fails with the base's logic error.
struct UncomparedCase {
    std::function<std::unique_ptr<Settings>()> make;
    std::function<bool()> equalByOperator;
    std::string classId;
};

void PrintTo(UncomparedCase const& c, std::ostream* os)
{
    *os << c.classId;
}

template <class S>
UncomparedCase Uncompared(S const& settings, std::string const& classId)
{
    return UncomparedCase{[settings] { return std::unique_ptr<Settings>(settings.Clone()); },
                          [settings] { return settings == S(settings); }, classId};
}

class SettingsUncomparedTest : public ::testing::TestWithParam<UncomparedCase> {};

TEST_P(SettingsUncomparedTest, IsEqualToFailsNamingTheClassWhileOperatorEqualWorks)
{
    UncomparedCase const& c = GetParam();
    auto const settings = c.make();
    auto const copy = c.make();
    try {
        settings->IsEqualTo(*copy);
        FAIL() << c.classId << ": IsEqualTo did not fail";
    } catch (std::logic_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Not implemented comparison for settings CLASS_ID=" + c.classId);
    }
    EXPECT_TRUE(c.equalByOperator()) << c.classId;
}

INSTANTIATE_TEST_SUITE_P(Classes, SettingsUncomparedTest,
                         ::testing::Values(Uncompared(SettingsEffectInverseDiffusion(0.7), "EFFECT_INVERSE_DIFFUSION"),
                                           Uncompared(SettingsEffectRawDecoder("a.nef", RAW::RawDecoderParameters()),
                                                      "EFFECT_RAW_DECODER"),
                                           Uncompared(SettingsEffectSplitToning(), "EFFECT_SPLIT_TONING"),
                                           Uncompared(SettingsEffectBiColorToning(), "EFFECT_BI_COLOR_TONING")));

std::string DescriptionOf(std::function<void()> const& action)
{
    try {
        action();
    } catch (SettingsException const& e) {
        return GetDescription(e);
    }
    return "nothing thrown";
}

TEST_P(SettingsClassTest, CloneKeepsTheIdentifierObject)
{
    ClassCase const& c = GetParam();
    auto const settings = c.make();
    std::unique_ptr<Settings> const clone(settings->Clone());
    EXPECT_EQ(settings->GetClassId(), c.classId);
    EXPECT_EQ(&settings->GetClassId(), c.classIdObject);
    EXPECT_EQ(&clone->GetClassId(), &settings->GetClassId());
    EXPECT_EQ(typeid(*clone), typeid(*settings));
}

TEST_P(SettingsClassTest, DeserializeFailsNamingTheClass)
{
    ClassCase const& c = GetParam();
    auto const settings = c.make();
    for (std::string const text : {"", "value=1"})
        EXPECT_EQ(DescriptionOf([&] { settings->Deserialize(text); }),
                  "Not implemented fill from string for settings CLASS_ID=" + c.classId);
}

TEST(SettingsDeserializeTest, LeavesTheObjectUnchanged)
{
    SettingsEffectAcid settings;
    settings.value1 = 7;
    settings.value2 = 0.25;
    SettingsEffectAcid const before = settings;
    EXPECT_THROW(settings.Deserialize("value1=1"), SettingsException);
    EXPECT_TRUE(settings == before);
    EXPECT_EQ(settings.value1, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Library, SettingsClassTest,
    ::testing::Values(
        Class(SettingsEffectAcid(), "EFFECT_ACID"), Class(SettingsEffectBlurAdaptive(), "EFFECT_BLUR_ADAPTIVE"),
        Class(SettingsEffectBlurMotion(), "EFFECT_BLUR_MOTION"), Class(SettingsEffectCLAHE(), "EFFECT_CLAHE"),
        Class(SettingsEffectCharcoal(), "EFFECT_CHARCOAL"),
        Class(SettingsEffectCompose(SettingsEffectCompose::Screen), "EFFECT_COMPOSE"),
        Class(SettingsEffectDeepColorizer(), "EFFECT_DEEP_COLORIZER"),
        Class(SettingsEffectDetailsEnhanceEx(), "EFFECT_DETAILS_EX"),
        Class(SettingsEffectDrawContours(), "EFFECT_DRAW_CONTOURS"),
        Class(SettingsEffectDrawShape(), "EFFECT_DRAW_SHAPE"), Class(SettingsEffectDreamscope(), "EFFECT_DREAMSCOPE"),
        Class(SettingsEffectFaceDetection("camera"), "EFFECT_FACE_DETECTION"),
        Class(SettingsEffectFaceRecognitionTrainer(), "EFFECT_FACE_RECOGNITION_TRAINER"),
        Class(SettingsEffectFindContours(), "EFFECT_FIND_CONTOURS"),
        Class(SettingsEffectFloodFill(), "EFFECT_FLOOD_FILL"),
        Class(SettingsEffectGrayscale(SettingsEffectGrayscale::Luma), "EFFECT_GRAYSCALE"),
        Class(SettingsEffectGuidedFilter(), "EFFECT_GUIDED_FILTER"), Class(SettingsEffectInpaint(), "EFFECT_INPAINT"),
        Class(SettingsEffectInverseDiffusion(0.5), "EFFECT_INVERSE_DIFFUSION"),
        Class(SettingsEffectMorphology(), "EFFECT_MORPHOLOGY"), Class(SettingsEffectRawDecoder(), "EFFECT_RAW_DECODER"),
        Class(SettingsEffectRemapping(), "EFFECT_REMAPPING"), Class(SettingsEffectSepia(), "EFFECT_SEPIA"),
        Class(SettingsEffectShade(), "EFFECT_SHADE"), Class(SettingsEffectSplitToning(), "EFFECT_SPLIT_TONING"),
        Class(SettingsEffectTexture(), "EFFECT_TEXTURE"), Class(SettingsEffectVibrance(), "EFFECT_VIBRANCE"),
        Class(SettingsEffectVideoGenerator(), "EFFECT_VIDEO_GENERATOR"),
        Class(SettingsEffectVideoIO(SettingsEffectVideoIO::Read, "a.jpg"), "EFFECT_VIDEO_IO"),
        Class(SettingsEffectEmpty(), "EFFECT_EMPTY"), Class(SettingsEffectCustom(), "EFFECT_CUSTOM"),
        Class(SettingsEffectAutoEnhance(), "EFFECT_AUTO_ENHANCE"),
        Class(SettingsEffectBalanceLuma(), "EFFECT_BALANCE_LUMA"), Class(SettingsEffectGradient(), "EFFECT_GRADIENT"),
        Class(SettingsEffectBiColorToning(), "EFFECT_BI_COLOR_TONING"),
        Class(SettingsEffectBlackWhite(), "EFFECT_BLACK_WHITE"),
        Class(SettingsEffectColorBalanceAuto(), "EFFECT_COLOR_BALANCE_AUTO"),
        Class(SettingsEffectColorReduce(), "EFFECT_COLOR_REDUCE"),
        Class(SettingsEffectDetailsEnhance(), "EFFECT_DETAILS"),
        Class(SettingsEffectBlendPalette(), "EFFECT_BLEND_PALETTE"),
        Class(SettingsEffectGradientPosterize(), "EFFECT_GRADIENT_POSTERIZE"),
        Class(SettingsEffectHistogram(), "EFFECT_HISTOGRAM"),
        Class(SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0), "EFFECT_REDUCE_LOCAL_LUMA")),
    [](::testing::TestParamInfo<ClassCase> const& info) { return info.param.classId; });

// Emptiness of the classes the effect framework asks before every run.
struct EmptinessCase {
    std::string name;
    std::function<bool()> isEmpty;
    bool empty;
};

void PrintTo(EmptinessCase const& c, std::ostream* os)
{
    *os << c.name;
}

template <class S>
EmptinessCase Emptiness(std::string name, S const& settings, bool empty)
{
    return EmptinessCase{std::move(name), [settings] { return settings.IsEmpty(); }, empty};
}

template <class S, class F>
S With(S settings, F change)
{
    change(settings);
    return settings;
}

class SettingsEmptinessTest : public ::testing::TestWithParam<EmptinessCase> {};

TEST_P(SettingsEmptinessTest, IsEmptyOnlyWhenTheEffectWouldDoNothing)
{
    EXPECT_EQ(GetParam().isEmpty(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SettingsEmptinessTest,
    ::testing::Values(
        Emptiness("EmptyAlways", SettingsEffectEmpty(), true),
        Emptiness("CustomWithoutFunction", SettingsEffectCustom(), true),
        Emptiness("CustomWithFunction", SettingsEffectCustom([](SP<IDataVideo>&) {}), false),
        Emptiness("BalanceLumaDefault", SettingsEffectBalanceLuma(), true),
        Emptiness("BalanceLumaAutoLevelsOnly", With(SettingsEffectBalanceLuma(), [](auto& s) { s.autoLevels = true; }),
                  false),
        Emptiness("BalanceLumaHighlightsOnly", With(SettingsEffectBalanceLuma(), [](auto& s) { s.highlights = -3; }),
                  false),
        Emptiness("GradientWithoutStops", SettingsEffectGradient(), true),
        Emptiness("GradientWithAStop", SettingsEffectGradient({{128, Color::White()}}), false),
        Emptiness("ColorBalanceAutoDefault", SettingsEffectColorBalanceAuto(), true),
        Emptiness("ColorBalanceAutoBrightnessOnly",
                  With(SettingsEffectColorBalanceAuto(), [](auto& s) { s.brightness = -1; }), false),
        Emptiness("ColorBalanceAutoToneOnly",
                  With(SettingsEffectColorBalanceAuto(), [](auto& s) { s.autoTone = true; }), false),
        Emptiness("DetailsDefault", SettingsEffectDetailsEnhance(), true),
        Emptiness("DetailsAmountOne", SettingsEffectDetailsEnhance(1), false),
        Emptiness("BlendPaletteWithoutEntries", SettingsEffectBlendPalette(), true),
        Emptiness("BlendPaletteWithAnEntry", SettingsEffectBlendPalette({{3, Color::Black()}}), false),
        Emptiness("GradientPosterizeNoLevels", SettingsEffectGradientPosterize(), true),
        Emptiness("GradientPosterizeOneLevel", SettingsEffectGradientPosterize(1), false),
        Emptiness("ReduceLocalLumaAtTheBound", SettingsEffectReduceLocalLuma(0, 0, 8, 8, 0.00001), true),
        Emptiness("ReduceLocalLumaNegativeBound", SettingsEffectReduceLocalLuma(0, 0, 8, 8, -0.00001), true),
        Emptiness("ReduceLocalLumaBeyondTheBound", SettingsEffectReduceLocalLuma(0, 0, 8, 8, 0.00002), false)),
    [](::testing::TestParamInfo<EmptinessCase> const& info) { return info.param.name; });

// Pairs of one class that differ in one way; whether the class sees the difference.
struct DifferenceCase {
    std::string name;
    std::function<bool()> equalByOperator;
    std::function<bool()> equalThroughBase;
    bool equal;
};

void PrintTo(DifferenceCase const& c, std::ostream* os)
{
    *os << c.name;
}

template <class S>
DifferenceCase Difference(std::string name, S const& a, S const& b, bool equal)
{
    return DifferenceCase{std::move(name), [a, b] { return a == b && !(a != b); },
                          [a, b] { return a.IsEqualTo(static_cast<Settings const&>(b)); }, equal};
}

class SettingsDifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(SettingsDifferenceTest, OperatorAndIsEqualToAgree)
{
    DifferenceCase const& c = GetParam();
    EXPECT_EQ(c.equalByOperator(), c.equal);
    EXPECT_EQ(c.equalThroughBase(), c.equal);
}

std::map<std::uint8_t, Color> Palette(std::initializer_list<std::pair<std::uint8_t const, Color>> entries)
{
    return std::map<std::uint8_t, Color>(entries);
}

SettingsEffectBlendPalette PaletteInOrder(std::vector<std::uint8_t> const& order)
{
    SettingsEffectBlendPalette settings;
    for (auto index : order)
        settings.palette[index] = Color(index, 0, 255 - index, 200);
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SettingsDifferenceTest,
    ::testing::Values(
        Difference("EmptyAlwaysEqual", SettingsEffectEmpty(), SettingsEffectEmpty(), true),
        Difference("AutoEnhanceHalfATolerance", SettingsEffectAutoEnhance(50.0), SettingsEffectAutoEnhance(50.000005),
                   true),
        Difference("AutoEnhanceTwoTolerances", SettingsEffectAutoEnhance(50.0), SettingsEffectAutoEnhance(50.00002),
                   false),
        Difference("BalanceLumaAutoLevelsOnly", SettingsEffectBalanceLuma(),
                   With(SettingsEffectBalanceLuma(), [](auto& s) { s.autoLevels = true; }), false),
        Difference("GradientSameColoursElsewhere", SettingsEffectGradient({{10, Color::White()}}),
                   SettingsEffectGradient({{11, Color::White()}}), false),
        Difference("GradientCopy", SettingsEffectGradient({{0, Color::Black()}, {255, Color(9, 8, 7)}}),
                   SettingsEffectGradient({{0, Color::Black()}, {255, Color(9, 8, 7)}}), true),
        Difference("BlackWhiteHalfATolerance", SettingsEffectBlackWhite(),
                   With(SettingsEffectBlackWhite(), [](auto& s) { s.threshold = 0.500005; }), true),
        Difference("BlackWhiteTwoTolerances", SettingsEffectBlackWhite(),
                   With(SettingsEffectBlackWhite(), [](auto& s) { s.threshold = 0.50002; }), false),
        Difference("BlackWhiteLightColour", SettingsEffectBlackWhite(),
                   With(SettingsEffectBlackWhite(), [](auto& s) { s.lightColor = Color(255, 255, 255, 254); }), false),
        Difference("ColorBalanceAutoColourOnly", SettingsEffectColorBalanceAuto(),
                   With(SettingsEffectColorBalanceAuto(), [](auto& s) { s.autoColor = true; }), false),
        Difference("ColorReduceChannelOnly", SettingsEffectColorReduce(),
                   With(SettingsEffectColorReduce(), [](auto& s) { s.channel = 1; }), false),
        Difference("DetailsAmount", SettingsEffectDetailsEnhance(3), SettingsEffectDetailsEnhance(4), false),
        Difference("PaletteInsertionOrder", PaletteInOrder({5, 1, 200}), PaletteInOrder({200, 5, 1}), true),
        Difference("PaletteAlphaOfIndexSeven", SettingsEffectBlendPalette(Palette({{7, Color(1, 2, 3, 255)}})),
                   SettingsEffectBlendPalette(Palette({{7, Color(1, 2, 3, 254)}})), false),
        Difference("PaletteSecondKey", SettingsEffectBlendPalette(Palette({{1, Color::White()}, {2, Color::Black()}})),
                   SettingsEffectBlendPalette(Palette({{1, Color::White()}, {3, Color::Black()}})), false),
        Difference("PaletteOpacityOnly", SettingsEffectBlendPalette(),
                   With(SettingsEffectBlendPalette(), [](auto& s) { s.opacity = 254; }), false),
        Difference("PaletteOffsetYOnly", SettingsEffectBlendPalette(),
                   With(SettingsEffectBlendPalette(), [](auto& s) { s.offsetY = -1; }), false),
        Difference("GradientPosterizeLevels", SettingsEffectGradientPosterize(4), SettingsEffectGradientPosterize(5),
                   false),
        Difference("HistogramSpareOnly", SettingsEffectHistogram(),
                   With(SettingsEffectHistogram(), [](auto& s) { s.spare = 3; }), false),
        Difference("HistogramChannelMaskHighBit", SettingsEffectHistogram(),
                   With(SettingsEffectHistogram(), [](auto& s) { s.channelMask = 7; }), false),
        Difference("ReduceLocalLumaXOnly", SettingsEffectReduceLocalLuma(0, 0, 4, 4, 1.0),
                   SettingsEffectReduceLocalLuma(1, 0, 4, 4, 1.0), false)),
    [](::testing::TestParamInfo<DifferenceCase> const& info) { return info.param.name; });

TEST(SettingsToneEqualityTest, IsEqualToAcrossClassesIsABadCast)
{
    EXPECT_THROW(SettingsEffectColorBalanceAuto().IsEqualTo(SettingsEffectColorReduce()), std::bad_cast);
    EXPECT_THROW(SettingsEffectHistogram().IsEqualTo(SettingsEffectGradientPosterize()), std::bad_cast);
    EXPECT_THROW(SettingsEffectCustom().IsEqualTo(SettingsEffectEmpty()), std::bad_cast);
    EXPECT_THROW(SettingsEffectAutoEnhance().IsEqualTo(SettingsEffectDetailsEnhance()), std::bad_cast);
}

TEST(SettingsToneEqualityTest, CustomSettingsAreNeverEqualEvenToTheirCopy)
{
    SettingsEffectCustom const custom([](SP<IDataVideo>&) {});
    std::unique_ptr<Settings> const copy(custom.Clone());
    EXPECT_FALSE(custom.IsEqualTo(*copy));
    EXPECT_FALSE(custom.IsEqualTo(custom));
    EXPECT_FALSE(static_cast<SettingsEffectCustom const&>(*copy).IsEmpty());
}

TEST(SettingsToneCloneTest, BlackWhiteCloneIsIndependent)
{
    SettingsEffectBlackWhite settings;
    settings.threshold = 0.25;
    settings.lightColor = Color(255, 0, 0);
    std::unique_ptr<Settings> const clone(settings.Clone());
    settings.threshold = 0.75;
    settings.darkColor = Color::White();
    auto const& copy = dynamic_cast<SettingsEffectBlackWhite const&>(*clone);
    EXPECT_DOUBLE_EQ(copy.threshold, 0.25);
    EXPECT_EQ(copy.darkColor, Color::Black());
    EXPECT_EQ(copy.lightColor, Color(255, 0, 0));
}

TEST(SettingsToneCloneTest, PaletteCloneCopiesEveryEntryAndField)
{
    SettingsEffectBlendPalette settings(Palette({{0, Color(1, 2, 3, 4)}, {255, Color(5, 6, 7, 8)}}));
    settings.opacity = 100;
    settings.offsetX = -3;
    settings.offsetY = 9;
    std::unique_ptr<Settings> const clone(settings.Clone());
    SettingsEffectBlendPalette const before = settings;
    settings.palette[0] = Color::White();
    EXPECT_TRUE(clone->IsEqualTo(before));
    EXPECT_FALSE(clone->IsEqualTo(settings));
}

TEST(SettingsTonePaletteTest, ConstructionFromAMovedMapEmptiesTheSource)
{
    auto palette = Palette({{1, Color::White()}, {2, Color::Black()}});
    SettingsEffectBlendPalette const settings(std::move(palette));
    EXPECT_TRUE(palette.empty());
    EXPECT_EQ(settings.palette.size(), 2u);
    EXPECT_EQ(settings.opacity, 255);
    EXPECT_EQ(settings.offsetX, 0);
    EXPECT_EQ(settings.offsetY, 0);
}

TEST(SettingsToneDefaultsTest, HistogramAndReduceLocalLumaHoldTheirValues)
{
    SettingsEffectHistogram const histogram;
    EXPECT_EQ(histogram.width, 256);
    EXPECT_EQ(histogram.graphHeight, 50);
    EXPECT_EQ(histogram.rampHeight, 12);
    EXPECT_EQ(histogram.splineSegments, -1);
    EXPECT_EQ(histogram.spare, 2);
    EXPECT_EQ(histogram.channelMask, -1);
    SettingsEffectReduceLocalLuma const luma(-2, -3, 10, 20, 0.5);
    EXPECT_EQ(luma.x, -2);
    EXPECT_EQ(luma.y, -3);
    EXPECT_EQ(luma.width, 10);
    EXPECT_EQ(luma.height, 20);
    EXPECT_DOUBLE_EQ(luma.strength, 0.5);
}

} // namespace
} // namespace Kelvor::Proc
