/*
 * Checks the settings classes of the effects without running any effect. Two tables drive most of
 * it: a ChangeCase alters one copy of some settings and asks whether it still equals the base, and
 * an EmptyCase alters default settings and asks whether anything is left to do. Both store their
 * work as a function without the settings type, so one test body serves many classes. The single
 * tests at the end cover what does not fit a table: exceptions, mask geometry, defaults and
 * clones.
 */
#include "Dialmora/SettingsEffectAutoGlareRemove.h"
#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectBlurBokeh.h"
#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Dialmora/SettingsEffectColoredGlass.h"
#include "Dialmora/SettingsEffectCutter.h"
#include "Dialmora/SettingsEffectDeepAligner.h"
#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Dialmora/SettingsEffectDeepRestorer.h"
#include "Dialmora/SettingsEffectDirectionalAreaDeformation.h"
#include "Dialmora/SettingsEffectDrawFace.h"
#include "Dialmora/SettingsEffectEdgeRemove.h"
#include "Dialmora/SettingsEffectEyeExtending.h"
#include "Dialmora/SettingsEffectFaceMask.h"
#include "Dialmora/SettingsEffectFaceRectDetector.h"
#include "Dialmora/SettingsEffectFaceThinning.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Dialmora/SettingsEffectImplode.h"
#include "Dialmora/SettingsEffectMatting.h"
#include "Dialmora/SettingsEffectPixelate.h"
#include "Dialmora/SettingsEffectRemoveBackground.h"
#include "Dialmora/SettingsEffectReplaceChroma.h"
#include "Dialmora/SettingsEffectSegmentation.h"
#include "Dialmora/SettingsEffectShapeMask.h"
#include "Dialmora/SettingsEffectSketch.h"
#include "Dialmora/SettingsEffectStitcher.h"
#include "Dialmora/SettingsEffectTiltShift.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Dialmora/SettingsEffectVignette.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"

#include "SettingsClassCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace Kelvor::Proc {
namespace {

// Pairs an object of each class with its identifier, written out as text. The text does not always
// follow the class name: SettingsEffectImageQualityAssessment has EFFECT_IQA,
// SettingsEffectAutoTagger has EFFECT_AUTOTAGGER and SettingsEffectWhiteBalance has
// EFFECT_WHITE_BALANCE_PHOTO. A new settings class needs a row of its own here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Effects, SettingsClassTest,
    ::testing::Values(
        Class(SettingsEffectBlurBokeh(), "EFFECT_BLUR_BOKEH"), Class(SettingsEffectBlurRadial(), "EFFECT_BLUR_RADIAL"),
        Class(SettingsEffectColoredGlass(), "EFFECT_COLORED_GLASS"),
        Class(SettingsEffectCutter(64, 64, 8, 8), "EFFECT_CUTTER"),
        Class(SettingsEffectStitcher(100, 80, 8, 8), "EFFECT_STITCHER"),
        Class(SettingsEffectDirectionalAreaDeformation(0.5), "EFFECT_DIRECTIONAL_AREA_DEFORMATION"),
        Class(SettingsEffectImplode(), "EFFECT_IMPLODE"), Class(SettingsEffectPixelate(), "EFFECT_PIXELATE"),
        Class(SettingsEffectShapeMask(), "EFFECT_SHAPE_MASK"), Class(SettingsEffectSketch(), "EFFECT_SKETCH"),
        Class(SettingsEffectTiltShift(), "EFFECT_TILT_SHIFT"), Class(SettingsEffectVignette(), "EFFECT_VIGNETTE"),
        Class(SettingsEffectMatting(), "EFFECT_MATTING"), Class(SettingsEffectReplaceChroma(), "EFFECT_REPLACE_CHROMA"),
        Class(SettingsEffectDeepNeuralPredict(), "EFFECT_DEEP_NEURAL_PREDICT"),
        Class(SettingsEffectAutoTagger(), "EFFECT_AUTOTAGGER"),
        Class(SettingsEffectDeepAligner(), "EFFECT_DEEP_ALIGNER"),
        Class(SettingsEffectDeepRestorer(), "EFFECT_DEEP_RESTORER"),
        Class(SettingsEffectImageQualityAssessment(), "EFFECT_IQA"),
        Class(SettingsEffectWhiteBalance(), "EFFECT_WHITE_BALANCE_PHOTO"),
        Class(SettingsEffectFaceRectDetector(), "EFFECT_FACE_RECT_DETECTOR"),
        Class(SettingsEffectDrawFace(), "EFFECT_DRAW_FACE"), Class(SettingsEffectFaceMask(), "EFFECT_FACE_MASK"),
        Class(SettingsEffectFaceThinning(), "EFFECT_FACE_THINNING"),
        Class(SettingsEffectEyeExtending(), "EFFECT_EYE_EXTENDING"),
        Class(SettingsEffectTintTemperature(), "EFFECT_TINT_TEMPERATURE"),
        Class(SettingsEffectAutoGlareRemove(), "EFFECT_AUTO_GLARE_REMOVE"),
        Class(SettingsEffectSegmentation(), "EFFECT_SEGMENTATION"),
        Class(SettingsEffectRemoveBackground(), "EFFECT_REMOVE_BACKGROUND"),
        Class(SettingsEffectEdgeRemove(), "EFFECT_EDGE_REMOVE")),
    ClassCaseName);

// One change to a default object: whether the changed object still compares equal (both ways).
struct ChangeCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    std::string name;
    // Does the copying, changing and comparing only when the test runs, not when the table is
    // built.
    std::function<bool()> equalAfterChange;
    bool equal;
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages in
// place of the raw bytes of the struct.
void PrintTo(ChangeCase const& c, std::ostream* os)
{
    *os << c.name;
}

// Wraps one comparison of S into a ChangeCase. S has to be named at the call, as in Change<Bokeh>,
// because it cannot be deduced from a lambda passed for the std::function parameter.
template <class S>
ChangeCase Change(std::string name, S const& base, std::function<void(S&)> change, bool equal)
{
    // Base and change are captured by value, as the temporaries given in the table are long gone
    // when the test runs.
    return ChangeCase{name,
                      [base, change] {
                          // The change goes to a fresh copy, so the base stays as it was and the
                          // case can run repeatedly.
                          S changed = base;
                          change(changed);
                          bool const there = base == changed;
                          // Equality must be symmetric. An EXPECT works here, whereas an ASSERT
                          // would not compile in a lambda that returns a value.
                          EXPECT_EQ(changed == base, there);
                          return there;
                      },
                      equal};
}

// Only the mode is set; the other fields keep their defaults, so two calls with the same mode give
// the same settings.
SettingsEffectBlurRadial Radial(int mode)
{
    SettingsEffectBlurRadial settings;
    settings.mode = mode;
    return settings;
}

// A face with one point in each of its nine groups, the least that counts as complete for the
// tests below. Removing a single group then shows whether an effect depends on it.
Face FullFace()
{
    Face face;
    // The groups are visited through pointers to their common base, so push_back changes the face
    // itself and not copies of its parts.
    for (auto* group : std::vector<Face::FaceItemBase*>{&face.outline, &face.eyebrows.first, &face.eyebrows.second,
                                                        &face.nose.first, &face.nose.second, &face.eyes.first,
                                                        &face.eyes.second, &face.mouth.first, &face.mouth.second})
        group->push_back({1, 2});
    return face;
}

class EffectSettingsChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// The comparison runs inside this body, so a failed symmetry check in Change is reported for the
// same case.
TEST_P(EffectSettingsChangeTest, ComparesTheFieldsOfItsClassWithinTheirTolerance)
{
    EXPECT_EQ(GetParam().equalAfterChange(), GetParam().equal);
}

using Bokeh = SettingsEffectBlurBokeh;
using Blur = SettingsEffectBlurRadial;
using Mask = SettingsEffectShapeMask;
using Tilt = SettingsEffectTiltShift;
using Pix = SettingsEffectPixelate;
using Chroma = SettingsEffectReplaceChroma;
using Rect = SettingsEffectFaceRectDetector;
using FaceMask = SettingsEffectFaceMask;
using Draw = SettingsEffectDrawFace;
using Thin = SettingsEffectFaceThinning;
using Eyes = SettingsEffectEyeExtending;
using Segm = SettingsEffectSegmentation;
using Back = SettingsEffectRemoveBackground;
using Edge = SettingsEffectEdgeRemove;

// Each row changes a field and states whether that is seen. Most floating-point fields accept a
// step of 1e-5 and reject 2e-5; the scale of Pixelate is stricter, accepting 0.5e-5 but rejecting
// 1e-5. Which fields of the radial blur count depends on its mode: the centre matters in mode 0
// but not in mode 1, which looks at the angle, and mode 2 ignores the strength and looks at the
// trace. Rows named Ignores pin fields that are left out of equality on purpose of the test, so
// adding them there breaks the row.
INSTANTIATE_TEST_SUITE_P(
    Fields, EffectSettingsChangeTest,
    ::testing::Values(Change<Bokeh>(
                          "BokehGainAtTheBound", Bokeh(), [](Bokeh& s) { s.imageGain += 1e-5; }, true),
                      Change<Bokeh>(
                          "BokehThresholdBeyond", Bokeh(), [](Bokeh& s) { s.shapeThreshold -= 2e-5; }, false),
                      Change<Bokeh>(
                          "BokehGenerator", Bokeh(), [](Bokeh& s) { s.generator.string2 = "x"; }, false),
                      Change<Blur>(
                          "RadialModeZeroCentre", Radial(0), [](Blur& s) { s.centerY = 0.7; }, false),
                      Change<Blur>(
                          "RadialModeOneIgnoresTheCentre", Radial(1), [](Blur& s) { s.centerX = 0.1; }, true),
                      Change<Blur>(
                          "RadialModeOneAngle", Radial(1), [](Blur& s) { s.angle = 1e-4; }, false),
                      Change<Blur>(
                          "RadialModeTwoIgnoresStrength", Radial(2), [](Blur& s) { s.strength = 3; }, true),
                      Change<Blur>(
                          "RadialModeTwoTrace", Radial(2),
                          [](Blur& s) {
                              // One entry is enough to differ from the default trace, which has
                              // none.
                              s.trace = {{1, 2}};
                          },
                          false),
                      Change<Blur>(
                          "RadialModes", Radial(0), [](Blur& s) { s.mode = 1; }, false),
                      Change<Mask>(
                          "MaskSlopeAtTheBound", Mask(), [](Mask& s) { s.outerSlope = -1e-5; }, true),
                      Change<Mask>(
                          "MaskAngle", Mask(), [](Mask& s) { s.angle = 1; }, false),
                      Change<Mask>(
                          "MaskBackground", Mask(), [](Mask& s) { s.background = 1; }, false),
                      Change<Tilt>(
                          "TiltBlur", Tilt(), [](Tilt& s) { s.blurB = 1; }, false),
                      Change<Tilt>(
                          "TiltMask", Tilt(), [](Tilt& s) { s.mask.centerX = 0.2; }, false),
                      Change<Pix>(
                          "PixelateStrictWithin", Pix(), [](Pix& s) { s.scale = 0.5e-5; }, true),
                      Change<Pix>(
                          "PixelateStrictAtTheBound", Pix(), [](Pix& s) { s.scale = 1e-5; }, false),
                      Change<SettingsEffectCutter>(
                          "CutterPadColor", SettingsEffectCutter(8, 8, 2, 2),
                          [](SettingsEffectCutter& s) { s.padColor = Color::White(); }, false),
                      Change<SettingsEffectStitcher>(
                          "StitcherMargin", SettingsEffectStitcher(8, 8, 2, 2),
                          [](SettingsEffectStitcher& s) { s.marginBottom = 1; }, false),
                      Change<SettingsEffectSketch>(
                          "SketchCharcoalAtTheBound", SettingsEffectSketch(),
                          [](SettingsEffectSketch& s) { s.charcoal.value2 += 1e-5; }, true),
                      Change<SettingsEffectSketch>(
                          "SketchBlurAngle", SettingsEffectSketch(), [](SettingsEffectSketch& s) { s.blur.angle = 90; },
                          false),
                      Change<Chroma>(
                          "ChromaInnerThresholdWithin", Chroma(), [](Chroma& s) { s.innerThreshold = 5e-6; }, true),
                      Change<Chroma>(
                          "ChromaReference", Chroma(), [](Chroma& s) { s.referenceY = 1; }, false),
                      Change<Rect>(
                          "RectIgnoresItsResults", Rect(),
                          [](Rect& s) {
                              // The rectangles are the detector's results, so a run that fills
                              // them in must not make its settings look changed.
                              s.faceRects = {{{1, 1}, {4, 4}}};
                          },
                          true),
                      Change<Rect>(
                          "RectMinFaceSize", Rect(), [](Rect& s) { s.minFaceSize = 13; }, false),
                      Change<FaceMask>(
                          "FaceMaskIgnoresTheSource", FaceMask(), [](FaceMask& s) { s.source = "camera"; }, true),
                      Change<FaceMask>(
                          "FaceMaskParts", FaceMask(), [](FaceMask& s) { s.parts = 8; }, false),
                      Change<Draw>(
                          "DrawFaceIgnoresFaceRectangles", Draw(std::vector<Face>{FullFace()}),
                          [](Draw& s) {
                              // Needs the base built with one FullFace; a default Draw would give
                              // no faces[0] to change.
                              s.faces[0].rect = {{5, 5}, {9, 9}};
                          },
                          true),
                      Change<Draw>(
                          "DrawFaceColour", Draw(), [](Draw& s) { s.boundsColor = Color::Black(); }, false),
                      Change<Thin>(
                          "ThinningStrengthAtTheBound", Thin(), [](Thin& s) { s.strength = 1e-5; }, true),
                      Change<Thin>(
                          "ThinningOutlineLength", Thin(),
                          [](Thin& s) {
                              s.outline = {{1, 1}};
                          },
                          false),
                      Change<Eyes>(
                          "EyesCentre", Eyes(),
                          [](Eyes& s) {
                              // Only the centre moves and the eye's list of points stays
                              // untouched, so this shows that the centre is compared in its own
                              // right.
                              s.eyes.second.center = {4, 4};
                          },
                          false),
                      Change<Eyes>(
                          "EyesStrengthAtTheBound", Eyes(), [](Eyes& s) { s.strength = -1e-5; }, true),
                      Change<SettingsEffectTintTemperature>(
                          "TintTemperature", SettingsEffectTintTemperature(),
                          [](SettingsEffectTintTemperature& s) { s.temperature = 1; }, false),
                      Change<Segm>(
                          "SegmentationIgnoresTheOverlay", Segm(),
                          [](Segm& s) {
                              // Both overlay fields are changed at once; if either of them entered
                              // the equality, the row would fail.
                              s.overlay = true;
                              s.overlayColor = Color::White();
                          },
                          true),
                      Change<Segm>(
                          "SegmentationModelFolderPrefix", Segm(), [](Segm& s) { s.modelFolder = "a"; }, false),
                      Change<Back>(
                          "BackgroundPositionAtTheBound", Back(), [](Back& s) { s.positionX += 1e-5; }, true),
                      Change<Back>(
                          "BackgroundPositionBeyond", Back(), [](Back& s) { s.positionX += 2e-5; }, false),
                      Change<Back>(
                          "BackgroundFeather", Back(), [](Back& s) { s.featherSteps = 1; }, false),
                      Change<Edge>(
                          "EdgeLevels", Edge(), [](Edge& s) { s.levels = 254; }, false)),
    [](::testing::TestParamInfo<ChangeCase> const& info) { return info.param.name; });

// Whether an effect with these settings has nothing to do.
struct EmptyCase {
    // Used as the test's name under the same rules as in ChangeCase.
    std::string name;
    // Builds, changes and queries the settings when called, so no state is shared between runs.
    std::function<bool()> isEmpty;
    bool empty;
};

void PrintTo(EmptyCase const& c, std::ostream* os)
{
    *os << c.name;
}

// Starts from default settings, so S needs a default constructor and an IsEmpty. As with Change, S
// must be named at the call.
template <class S>
EmptyCase Empty(std::string name, std::function<void(S&)> change, bool empty)
{
    return EmptyCase{name,
                     [change] {
                         // A new object per call; the captured change is the only thing kept from
                         // the table.
                         S settings;
                         change(settings);
                         return settings.IsEmpty();
                     },
                     empty};
}

class EffectSettingsEmptyTest : public ::testing::TestWithParam<EmptyCase> {};

// An effect may use IsEmpty to skip its work, so a wrong true would lose a visible change and a
// wrong false would only cost time.
TEST_P(EffectSettingsEmptyTest, TellsWhenThereIsNothingToDo)
{
    EXPECT_EQ(GetParam().isEmpty(), GetParam().empty);
}

// A generic lambda, so it converts to the change function of whichever settings class a row names.
auto const Unchanged = [](auto&) {};

// Rows come mostly in pairs around the point where settings stop being empty. The radial blur is
// empty at strength 1e-5 and not at 2e-5, while Pixelate is empty at 0.9e-5 and no longer at 1e-5.
// Bokeh needs both a generator string and a blend, and the cutter needs both tile sides. Negative
// amounts count by their size: a thinning strength of -0.5 and an edge reach of -1 are work to do,
// but a deformation strength of -1e-5 is not.
INSTANTIATE_TEST_SUITE_P(
    Settings, EffectSettingsEmptyTest,
    ::testing::Values(
        Empty<Bokeh>("BokehWithoutShape", Unchanged, true),
        Empty<Bokeh>(
            "BokehBlendZero", [](Bokeh& s) { s.generator.string1 = "disc"; }, true),
        Empty<Bokeh>(
            "BokehShaped", [](Bokeh& s) { s.generator.string1 = "disc", s.blend = 0.5; }, false),
        Empty<Blur>(
            "RadialWithoutStrength", [](Blur& s) { s.strength = 1e-5; }, true),
        Empty<Blur>(
            "RadialStrength", [](Blur& s) { s.strength = 2e-5; }, false),
        Empty<Blur>(
            "RadialTraceEmpty", [](Blur& s) { s.mode = 2, s.strength = 1; }, true),
        Empty<Blur>(
            "RadialTrace",
            [](Blur& s) {
                // In mode 2 the trace decides: this row sets no strength and is not empty, while
                // the row before has strength 1 but no trace and is.
                s.mode = 2, s.trace = {{0, 0}};
            },
            false),
        Empty<SettingsEffectColoredGlass>("GlassClear", Unchanged, true),
        Empty<SettingsEffectColoredGlass>(
            "GlassTinted", [](SettingsEffectColoredGlass& s) { s.opacity = 1; }, false),
        Empty<SettingsEffectCutter>(
            "CutterWithoutTiles", [](SettingsEffectCutter& s) { s.tileWidth = 8; }, true),
        Empty<SettingsEffectCutter>(
            "CutterTiles", [](SettingsEffectCutter& s) { s.tileWidth = s.tileHeight = 8; }, false),
        Empty<SettingsEffectStitcher>(
            "StitcherWithoutSize", [](SettingsEffectStitcher& s) { s.outputHeight = 8; }, true),
        Empty<SettingsEffectDirectionalAreaDeformation>(
            "DeformationAtTheBound", [](SettingsEffectDirectionalAreaDeformation& s) { s.strength = -1e-5; }, true),
        Empty<SettingsEffectImplode>(
            "ImplodeStrength", [](SettingsEffectImplode& s) { s.strength = 2e-5; }, false),
        Empty<Pix>(
            "PixelateBelow", [](Pix& s) { s.scale = 0.9e-5; }, true),
        Empty<Pix>(
            "PixelateAt", [](Pix& s) { s.scale = 1e-5; }, false),
        Empty<Tilt>(
            "TiltWithoutBlur", [](Tilt& s) { s.blurA = 0; }, true),
        Empty<Tilt>("TiltDefault", Unchanged, false),
        Empty<Tilt>(
            "TiltMaskCoversTheFrame", [](Tilt& s) { s.mask.width = s.mask.height = 2; }, true),
        Empty<SettingsEffectVignette>("VignetteDefault", Unchanged, false),
        Empty<SettingsEffectVignette>(
            "VignetteCoversTheFrame",
            [](SettingsEffectVignette& s) { s.mask.shape = 3, s.mask.width = 2, s.mask.height = 2; }, true),
        Empty<Chroma>("ChromaOpaque", Unchanged, false),
        Empty<Chroma>(
            "ChromaOpacityZero", [](Chroma& s) { s.blendOpacity = 0; }, true),
        Empty<Chroma>(
            "ChromaOpacityOne", [](Chroma& s) { s.blendOpacity = 1; }, false),
        Empty<Rect>("RectWithoutModels", Unchanged, true),
        Empty<Rect>(
            "RectModels", [](Rect& s) { s.modelFolder = "models/"; }, false),
        Empty<Thin>(
            "ThinningTiny", [](Thin& s) { s.outline.resize(17), s.strength = 0.000005; }, true),
        Empty<Thin>(
            "ThinningWidens", [](Thin& s) { s.strength = -0.5; }, false),
        Empty<Eyes>(
            "EyesFirstMissing",
            [](Eyes& s) {
                // Strength alone is not enough; with points for the second eye only, the settings
                // remain empty.
                s.eyes.second.push_back({1, 1}), s.strength = 1;
            },
            true),
        Empty<Eyes>(
            "EyesBoth",
            [](Eyes& s) {
                // No strength is set here. The default lies within the tolerance of -1e-5, as
                // EyesStrengthAtTheBound shows, so points for both eyes are what makes these
                // settings not empty.
                s.eyes.first.push_back({1, 1});
                s.eyes.second.push_back({1, 1});
            },
            false),
        Empty<SettingsEffectTintTemperature>("TintDefault", Unchanged, true),
        Empty<SettingsEffectTintTemperature>(
            "Tint", [](SettingsEffectTintTemperature& s) { s.tint = 1; }, false),
        Empty<SettingsEffectAutoGlareRemove>(
            "GlareFullFace", [](SettingsEffectAutoGlareRemove& s) { s.face = FullFace(); }, false),
        Empty<SettingsEffectAutoGlareRemove>(
            "GlareWithoutInnerMouth",
            [](SettingsEffectAutoGlareRemove& s) {
                // Starts from the complete face of the row before and takes away one group, so the
                // empty result can come only from mouth.second.
                s.face = FullFace();
                s.face.mouth.second.clear();
            },
            true),
        Empty<Edge>("EdgeWithoutReach", Unchanged, true),
        Empty<Edge>(
            "EdgeNegativeReach", [](Edge& s) { s.reach = -1; }, false)),
    [](::testing::TestParamInfo<EmptyCase> const& info) { return info.param.name; });

// The modes are compared first: 3 against 0 is simply unequal, and only two equal unknown modes
// reach the point that throws. Code comparing such settings must be ready for the exception.
TEST(EffectSettingsTest, RadialBlurOfAnUnknownModeRefusesToCompare)
{
    // The exception is caught by hand because its text is checked too, which EXPECT_THROW does not
    // do.
    try {
        (void)(Radial(3) == Radial(3));
        // Reached only if the comparison returned normally.
        FAIL();
    } catch (std::logic_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown mode");
    }
    EXPECT_FALSE(Radial(3) == Radial(0));
}

// Takes pixels that lie exactly on the edge of the shape and expects a distance of 1 from the
// centre, first along each axis of an ellipse and then for a turned circle.
TEST(EffectSettingsTest, ShapeMaskNormalisesPositionsIntoItsOwnUnits)
{
    Mask ellipse;
    // The default ellipse has its centre at (100, 50) and half-axes 200 * 0.5 * 0.5 = 50 and 100 *
    // 0.5 * 0.5 = 25, so both points are on the edge.
    auto const normalize = ellipse.GetNormalizer({200, 100});
    auto const right = normalize({150, 50});
    auto const below = normalize({100, 75});
    EXPECT_DOUBLE_EQ(right.first, 1);
    EXPECT_DOUBLE_EQ(right.second, 0);
    EXPECT_DOUBLE_EQ(below.first, 0);
    EXPECT_DOUBLE_EQ(below.second, 1);

    Mask circle;
    circle.shape = 0;
    circle.height = 0.1; // ignored: a circle takes both half-axes from the width and the smaller side
    circle.angle = 90;
    // The radius is 100 * 0.5 * 0.5 = 25. The point lies 25 below the centre, and the turn by 90
    // degrees brings it onto the first axis, giving (1, 0).
    auto const turned = circle.GetNormalizer({200, 100})({100, 75});
    // Compared with a margin because the cosine of 90 degrees, computed from a rounded PI, is not
    // exactly 0.
    EXPECT_NEAR(turned.first, 1, 1e-12);
    EXPECT_NEAR(turned.second, 0, 1e-12);
}

TEST(EffectSettingsTest, ShapeMaskTellsWhetherTheFrameIsAllInsideOrAllOutside)
{
    struct Case {
        int shape;
        double width, height;
        bool foregroundOnly, backgroundOnly;
    };
    // Columns are shape, width, height and the two expected answers. An ellipse of size 2 puts the
    // corners at about 0.707, inside its edge at 1; a rectangle of size 2 puts them right on its
    // edge at 0.5, and 1.9 moves them out to about 0.526. The circle covers the frame in spite of
    // height 0.1 because it takes only the width. The unknown shape 4 is neither, and a size of
    // 1e-5 still counts as nothing.
    for (auto const& c : std::vector<Case>{{1, 0.5, 0.5, false, false},
                                           {1, 2, 2, true, false},
                                           {3, 2, 2, true, false},
                                           {3, 1.9, 1.9, false, false},
                                           {0, 2, 0.1, true, false},
                                           {2, 1.9, 2, false, false},
                                           {4, 5, 5, false, false},
                                           {1, 0, 0.5, false, true},
                                           {1, 0.5, 1e-5, false, true}}) {
        // Centre, angle and mask values keep their defaults; with 255 and 0 the shortcut for equal
        // values stays out of play.
        Mask mask;
        mask.shape = c.shape;
        mask.width = c.width;
        mask.height = c.height;
        EXPECT_EQ(mask.IsForegroundOnly(), c.foregroundOnly) << c.shape << " " << c.width << "x" << c.height;
        EXPECT_EQ(mask.IsBackgroundOnly(), c.backgroundOnly) << c.shape << " " << c.width << "x" << c.height;
    }
    // With the same value inside and outside, both answers are true although the default ellipse
    // covers just a part of the frame.
    Mask flat;
    flat.foreground = flat.background = 7;
    EXPECT_TRUE(flat.IsForegroundOnly());
    EXPECT_TRUE(flat.IsBackgroundOnly());
    // The bound of 0.5 belongs to the range on both sides, and one member beyond it is enough to
    // fail.
    EXPECT_TRUE(pair_abs_check({-0.5, 0.5}));
    EXPECT_FALSE(pair_abs_check({0.5, -0.5000001}));
}

// Changes the blur and the mask in turn and expects only the matching half of the comparison to
// notice, so a caller can tell which of the two differs.
TEST(EffectSettingsTest, TiltShiftComparesMaskAndBlurApart)
{
    Tilt const base;
    Tilt blurred = base;
    blurred.blurA = 50;
    Tilt moved = base;
    moved.mask.centerY = 0.3;
    EXPECT_TRUE(base.IsAlphaEqual(blurred));
    EXPECT_FALSE(base.IsBlurEqual(blurred));
    EXPECT_FALSE(base.IsAlphaEqual(moved));
    EXPECT_TRUE(base.IsBlurEqual(moved));
    EXPECT_EQ(base.mask.foreground, 0);
    EXPECT_EQ(base.mask.background, 255);
}

// Pins defaults that would otherwise change unnoticed, among them the presets that a constructor
// writes into nested settings, such as the blur of the sketch and the generator of the bokeh.
TEST(EffectSettingsTest, DefaultsTheEffectsRelyOn)
{
    SettingsEffectSketch const sketch;
    EXPECT_EQ(sketch.blur.mode, 1);
    EXPECT_EQ(sketch.blur.angle, 135.0);
    EXPECT_EQ(sketch.noise, SettingsEffectNoiseVideo(100, SettingsEffectNoiseVideo::Method(0)));
    EXPECT_EQ(sketch.compose.composeOperator, SettingsEffectCompose::Operator(8));
    EXPECT_EQ(SettingsEffectBlurBokeh().generator.shape, 2);

    Chroma const chroma;
    // White and black here have alpha 0: the transparent variants keep their colour channels and
    // differ from opaque colours in equality.
    EXPECT_EQ(chroma.replacementColor, Color(255, 255, 255, 0));
    EXPECT_EQ(chroma.keyColor, Color(0, 0, 0, 0));

    Draw const draw;
    EXPECT_EQ(draw.thickness, 1);
    EXPECT_EQ(draw.outlineColor, Color(0, 0, 255, 255));
    EXPECT_EQ(draw.mouthSecondColor, Color(255, 255, 0, 255));
    EXPECT_EQ(Draw("camera").source, "camera");

    Eyes const eyes;
    // A centre of (-1, -1) lies outside any frame and is what an eye has before a position is
    // given.
    EXPECT_EQ(eyes.eyes.first.center, Geometry::Point<int>(-1, -1));
    EXPECT_EQ(FaceMask().face.eyes.second.center, Geometry::Point<int>(-1, -1));
    EXPECT_EQ(Segm().overlayColor, Color(0, 255, 0, 255));
}

// Comparing through the Settings interface fails in two ways: another class gives std::bad_cast,
// and a class that does not support the comparison gives std::logic_error. Neither type derives
// from the other, so the checks cannot be confused.
TEST(EffectSettingsTest, IsEqualToAcrossClassesFailsAndUncomparedClassesRefuse)
{
    EXPECT_THROW(FaceMask().IsEqualTo(Rect()), std::bad_cast);
    EXPECT_THROW(Thin().IsEqualTo(SettingsEffectTintTemperature()), std::bad_cast);
    EXPECT_THROW(Segm().IsEqualTo(Back()), std::bad_cast);
    EXPECT_TRUE(SettingsEffectMatting().IsEqualTo(SettingsEffectMatting()));
    EXPECT_THROW(SettingsEffectMatting().IsEqualTo(Chroma()), std::bad_cast);
    // Draw refuses IsEqualTo even against its own class, although its operator== works, as the
    // next check shows.
    EXPECT_THROW(Draw().IsEqualTo(Draw()), std::logic_error);
    EXPECT_TRUE(Draw() == Draw());
    EXPECT_THROW(SettingsEffectDirectionalAreaDeformation(0.5).IsEqualTo(SettingsEffectDirectionalAreaDeformation(0.5)),
                 std::logic_error);
}

// Clones must carry the fields that equality ignores and must share no data with the original.
// Comparing clone and original with == would miss a lost overlay, so the fields are read one by
// one.
TEST(EffectSettingsTest, ClonesCopyEveryField)
{
    Segm segmentation;
    segmentation.overlay = true;
    segmentation.overlayColor = Color(1, 2, 3);
    // Clone returns a raw pointer, and the unique_ptr takes over deleting it.
    std::unique_ptr<Settings> const copy(segmentation.Clone());
    auto const& cloned = dynamic_cast<Segm const&>(*copy);
    EXPECT_TRUE(cloned.overlay);
    EXPECT_EQ(cloned.overlayColor, Color(1, 2, 3));

    Draw draw(std::vector<Face>{FullFace()});
    std::unique_ptr<Settings> const drawCopy(draw.Clone());
    // Empties the outline in the clone; the original still having its point proves that the faces
    // were copied deeply.
    dynamic_cast<Draw&>(*drawCopy).faces[0].outline.clear();
    EXPECT_EQ(draw.faces[0].outline.size(), 1u);

    Rect rect;
    // The results are left out of equality but have to be cloned all the same, again as an
    // independent copy.
    rect.faceRects = {{{1, 1}, {2, 2}}};
    std::unique_ptr<Settings> const rectCopy(rect.Clone());
    dynamic_cast<Rect&>(*rectCopy).faceRects.clear();
    EXPECT_EQ(rect.faceRects.size(), 1u);
}

} // namespace
} // namespace Kelvor::Proc
