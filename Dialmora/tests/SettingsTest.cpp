#include "Dialmora/SettingsEffectAcid.h"
#include "Dialmora/SettingsEffectBlurAdaptive.h"
#include "Dialmora/SettingsEffectBlurMotion.h"
#include "Dialmora/SettingsEffectCLAHE.h"
#include "Dialmora/SettingsEffectCharcoal.h"
#include "Dialmora/SettingsEffectCompose.h"
#include "Dialmora/SettingsEffectDeepColorizer.h"
#include "Dialmora/SettingsEffectDetailsEnhanceEx.h"
#include "Dialmora/SettingsEffectDrawContours.h"
#include "Dialmora/SettingsEffectDrawShape.h"
#include "Dialmora/SettingsEffectDreamscope.h"
#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Dialmora/SettingsEffectFindContours.h"
#include "Dialmora/SettingsEffectFloodFill.h"
#include "Dialmora/SettingsEffectGrayscale.h"
#include "Dialmora/SettingsEffectGuidedFilter.h"
#include "Dialmora/SettingsEffectInpaint.h"
#include "Dialmora/SettingsEffectInverseDiffusion.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Dialmora/SettingsEffectRawDecoder.h"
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

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>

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
        ToleranceCase{"RawFloatBeyond", ShiftRawFloat(&RAW::RawDecoderParameters::value6), 1e-4, false}),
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
                                           Uncompared(SettingsEffectSplitToning(), "EFFECT_SPLIT_TONING")));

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
        Class(SettingsEffectVideoIO(SettingsEffectVideoIO::Read, "a.jpg"), "EFFECT_VIDEO_IO")),
    [](::testing::TestParamInfo<ClassCase> const& info) { return info.param.classId; });

} // namespace
} // namespace Kelvor::Proc
