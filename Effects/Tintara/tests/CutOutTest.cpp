/*
 * Tests the three cut-out effects on small synthetic photos and masks: background removal, edge
 * recolouring along a line, and matting of a rough mask. Helpers build frames from a function of x
 * and y, so each expected byte can be computed from its position. The effects report in different
 * ways: background removal returns a frame, edge removal edits its third input and returns it, and
 * matting replaces or clears the mask pointer it is given. Refused input is expected as a
 * FilterException.
 */
#include "TintaraFixture.h"

#include "Tintara/MattingSeed.h"

#include "Dialmora/SettingsEffectEdgeRemove.h"
#include "Dialmora/SettingsEffectMatting.h"
#include "Dialmora/SettingsEffectRemoveBackground.h"
#include "Trivane/FilterException.h"

#include <functional>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// The settings are applied before the effect is handed out, so values adjusted by SetSettings can
// be read back from it at once.
SP<IVarInputEffectVideo> VarInput(Settings const& settings)
{
    auto effect = Effects()->CreateVarInput(settings.GetClassId(), ImplNames::KELVOR, {});
    effect->SetSettings(settings);
    return effect;
}

// w x h pixels of the format's bytes given by colour(x, y) (three or four bytes).
SP<IDataVideo> Photo(int w, int h, PixFmt format, std::function<std::vector<std::uint8_t>(int, int)> const& colour)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto const c = colour(x, y);
            bytes.insert(bytes.end(), c.begin(), c.end());
        }
    return PackedFrame(format, w, h, bytes);
}

SP<IDataVideo> Mask(int w, int h, std::function<std::uint8_t(int, int)> const& value)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bytes.push_back(value(x, y));
    return PackedFrame(PIX_FMT_GRAY8, w, h, bytes);
}

// Within 40 x 30 pixels the values reach 234 and 232, so nothing wraps and each position has its
// own colour. A cut-out shifted by one pixel would therefore be noticed.
std::vector<std::uint8_t> Gradient(int x, int y)
{
    return {std::uint8_t(x * 6), std::uint8_t(y * 8), 90};
}

// Only a FilterException counts as a refusal. Other exceptions pass through and fail the test.
bool Refused(std::function<void()> const& action)
{
    try {
        action();
    } catch (FilterException const&) {
        return true;
    }
    return false;
}

TEST(RemoveBackgroundTest, TheSubjectIsCutOutOfItsBoxWithTheMaskAsAlphaAndItsCentreIsRecorded)
{
    auto effect = VarInput(SettingsEffectRemoveBackground());
    auto const photo = Photo(40, 30, PIX_FMT_RGB24, Gradient);
    // The subject covers columns 10 to 19 and rows 5 to 14, which gives the 10 x 10 result.
    auto const mask = Mask(40, 30, [](int x, int y) { return x >= 10 && x < 20 && y >= 5 && y < 15 ? 200 : 0; });
    auto const out = effect->Process({photo, mask});
    ASSERT_TRUE(out);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_BGRA);
    ASSERT_EQ(out->GetFrameInfo().width, 10u);
    ASSERT_EQ(out->GetFrameInfo().height, 10u);
    auto const plane = SP<IDataVideo const>(out)->GetPlane(0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            auto const* p = plane.GetOffsetPtr(x, y);
            auto const expected = Gradient(x + 10, y + 5);
            // The output is blue-green-red-alpha, so the colour bytes are read in reverse to match
            // the gradient; the mask value 200 arrives as alpha.
            ASSERT_EQ((std::vector<int>{p[2], p[1], p[0], p[3]}),
                      (std::vector<int>{expected[0], expected[1], expected[2], 200}))
                << x << "," << y;
        }
    // Process writes the subject's position into the settings held by the effect. It is the middle
    // of the first and last covered column as a share of the width: (10 + 19) / 2 / 40 = 0.3625.
    auto const& held = dynamic_cast<SettingsEffectRemoveBackground const&>(effect->GetSettingsBase());
    EXPECT_DOUBLE_EQ(held.positionX, (10 + 19) * 0.5 / 40);
    EXPECT_DOUBLE_EQ(held.positionY, (5 + 14) * 0.5 / 30);
}

// With no subject the photo itself is returned, untouched, and the held position reads 0.5.
TEST(RemoveBackgroundTest, AnEmptyMaskChangesNothing)
{
    auto effect = VarInput(SettingsEffectRemoveBackground());
    auto const photo = Photo(20, 10, PIX_FMT_RGB24, Gradient);
    auto const before = PlaneBytes(photo);
    auto const out = effect->Process({photo, Mask(20, 10, [](int, int) { return 0; })});
    EXPECT_EQ(out, photo);
    EXPECT_EQ(PlaneBytes(photo), before);
    EXPECT_DOUBLE_EQ(dynamic_cast<SettingsEffectRemoveBackground const&>(effect->GetSettingsBase()).positionX, 0.5);
}

// Feather steps are held to 0 to 256 and harmonisation to 0 to 100 when the settings are applied,
// before a frame is processed.
TEST(RemoveBackgroundTest, FeatherStepsAndHarmonisationAreBounded)
{
    struct Case {
        int featherSteps, harmonization, heldSteps, heldHarmonization;
    };
    for (auto const& c : std::vector<Case>{{-3, -5, 0, 0}, {1000, 150, 256, 100}, {7, 40, 7, 40}}) {
        SettingsEffectRemoveBackground s;
        s.featherSteps = c.featherSteps;
        s.harmonization = c.harmonization;
        auto effect = VarInput(s);
        auto const& held = dynamic_cast<SettingsEffectRemoveBackground const&>(effect->GetSettingsBase());
        EXPECT_EQ(held.featherSteps, c.heldSteps) << c.featherSteps;
        EXPECT_EQ(held.harmonization, c.heldHarmonization) << c.harmonization;
        auto const out = effect->Process({Photo(30, 30, PIX_FMT_RGB24, Gradient),
                                          Mask(30, 30, [](int x, int y) { return x > 2 && y > 2 ? 255 : 0; })});
        ASSERT_TRUE(out) << c.featherSteps;
        // The middle of a solid subject stays opaque through a few shrinking steps.
        auto const middle = SP<IDataVideo const>(out)->GetPlane(0).GetOffsetPtr(13, 13)[3];
        if (c.heldSteps <= 7) {
            EXPECT_GT(middle, 200) << c.featherSteps;
        }
    }
}

// The mask is 255 everywhere, so the 128 in the result can only come from the photo's own alpha.
TEST(RemoveBackgroundTest, APhotosOwnTransparencyLimitsTheCutOut)
{
    auto effect = VarInput(SettingsEffectRemoveBackground());
    auto const photo = Photo(16, 16, PIX_FMT_RGBA, [](int x, int y) {
        return std::vector<std::uint8_t>{std::uint8_t(x * 10), std::uint8_t(y * 10), 50, 128};
    });
    auto const out = effect->Process({photo, Mask(16, 16, [](int, int) { return 255; })});
    auto const bytes = PlaneBytes(out);
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        ASSERT_EQ(bytes[i], 128) << i;
}

// The optional third input is the background. Green starts at 80 against a background of 180 and
// must pass 150 at full harmonisation, while the photo's bytes stay the same.
TEST(RemoveBackgroundTest, HarmonisationMovesTheSubjectsColoursTowardsTheBackgroundAndLeavesThePhoto)
{
    SettingsEffectRemoveBackground s;
    s.harmonization = 100;
    auto effect = VarInput(s);
    auto const photo = Photo(20, 20, PIX_FMT_RGB24, [](int x, int) {
        return std::vector<std::uint8_t>{std::uint8_t(80 + x), 80, 80};
    });
    auto const before = PlaneBytes(photo);
    auto const background = Photo(60, 60, PIX_FMT_RGB24, [](int, int) {
        return std::vector<std::uint8_t>{180, 180, 180};
    });
    auto const out = effect->Process({photo, Mask(20, 20, [](int, int) { return 255; }), background});
    EXPECT_EQ(PlaneBytes(photo), before);
    auto const plane = SP<IDataVideo const>(out)->GetPlane(0);
    EXPECT_GT(plane.GetOffsetPtr(10, 10)[1], 150); // green, byte 1 of blue-green-red-alpha
}

// A vertical line at column 20 from row 5 to row 25, inside an area that starts at column 10.
// TwoSides changes colour at the same column, so the line runs along a real edge.
SettingsEffectEdgeRemove Band(int reach, int levels = 255)
{
    SettingsEffectEdgeRemove s;
    s.areaLeft = 10;
    s.areaRight = 60; // beyond the 40-pixel frames: clipped
    s.areaTop = 0;
    s.areaBottom = 30;
    s.lineStartX = 20;
    s.lineStartY = 5;
    s.lineEndX = 20;
    s.lineEndY = 25;
    s.reach = reach;
    s.levels = levels;
    return s;
}

// Red on the left, blue from column 20.
std::vector<std::uint8_t> TwoSides(int x, int)
{
    return x < 20 ? std::vector<std::uint8_t>{200, 50, 50} : std::vector<std::uint8_t>{50, 50, 200};
}

// The inputs are photo, mask and target, in that order. With reach 0 the returned pointer is empty
// and the target keeps its bytes.
TEST(EdgeRemoveTest, NoReachDoesNothing)
{
    auto effect = VarInput(Band(0));
    auto const target = Photo(40, 30, PIX_FMT_RGB24, TwoSides);
    auto const before = PlaneBytes(target);
    EXPECT_FALSE(
        effect->Process({Photo(40, 30, PIX_FMT_RGB24, TwoSides), Mask(40, 30, [](int, int) { return 255; }), target}));
    EXPECT_EQ(PlaneBytes(target), before);
}

// The effect is created outside the guarded call, so the settings must be accepted at first and
// the refusal has to come from Process.
TEST(EdgeRemoveTest, LevelsOutsideOneTo255AreRefused)
{
    for (int levels : {0, -1, 256}) {
        auto effect = VarInput(Band(5, levels));
        auto const target = Photo(40, 30, PIX_FMT_RGB24, TwoSides);
        EXPECT_TRUE(Refused([&] {
            effect->Process(
                {Photo(40, 30, PIX_FMT_RGB24, TwoSides), Mask(40, 30, [](int, int) { return 255; }), target});
        })) << levels;
    }
}

TEST(EdgeRemoveTest, OnlyTheBandAlongTheLineChangesAndAFlatPhotoNotAtAll)
{
    struct Case {
        std::function<std::vector<std::uint8_t>(int, int)> colour;
        bool changes;
    };
    auto const flat = [](int, int) { return std::vector<std::uint8_t>{120, 130, 140}; };
    for (auto const& c : std::vector<Case>{{TwoSides, true}, {flat, false}}) {
        auto effect = VarInput(Band(6));
        auto const target = Photo(40, 30, PIX_FMT_RGB24, c.colour);
        auto const before = PlaneBytes(target);
        auto const out = effect->Process(
            {Photo(40, 30, PIX_FMT_RGB24, c.colour), Mask(40, 30, [](int, int) { return 255; }), target});
        EXPECT_EQ(out, target);
        auto const after = PlaneBytes(target);
        int changed = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                for (int k = 0; k < 3; ++k) {
                    // Byte index of channel k in a packed three-byte frame 40 pixels wide: (20, 5)
                    // starts at (5 * 40 + 20) * 3 = 660.
                    std::size_t const i = (std::size_t(y) * 40 + x) * 3 + k;
                    if (before[i] == after[i])
                        continue;
                    // The bounds below come to columns 12 to 28 and rows 2 to 28.
                    ++changed;
                    // The samples reach 5 pixels across the line, the blend 3 more.
                    ASSERT_TRUE(x >= 20 - 5 - 3 && x <= 20 + 5 + 3 && y >= 5 - 3 && y <= 25 + 3) << x << "," << y;
                }
        // The count guards against an effect that does nothing, which would pass the bounds check
        // for the two-sided photo.
        EXPECT_EQ(changed > 0, c.changes);
    }
}

TEST(EdgeRemoveTest, ASectionWithoutAnyReferenceBelowFullStrengthIsLeftUnrecoloured)
{
    // A fine black-and-white checker from column 20 gives full edge strength there; the mask holds the walk to
    // columns 17 to 21, where only column 17 falls below full strength. No sample then has a reference to take
    // a colour from.
    auto const colour = [](int x, int y) {
        // Left of column 20 the grey is flat, so edge strength arises only near and beyond that
        // column.
        std::uint8_t const v = x < 20 ? 128 : (x + y) % 2 ? 255 : 0;
        return std::vector<std::uint8_t>{v, v, v};
    };
    SettingsEffectEdgeRemove s;
    s.areaRight = 40;
    s.areaBottom = 30;
    s.lineStartX = 20;
    s.lineStartY = 2;
    s.lineEndX = 20;
    s.lineEndY = 27;
    s.reach = 10;
    auto effect = VarInput(s);
    auto const target = Photo(40, 30, PIX_FMT_RGB24, colour);
    auto const before = PlaneBytes(target);
    auto const out = effect->Process({Photo(40, 30, PIX_FMT_RGB24, colour),
                                      Mask(40, 30, [](int x, int) { return x >= 17 && x <= 21 ? 255 : 0; }), target});
    EXPECT_EQ(out, target);
    // The walk starts at column 17 and the blend reaches 3 further, so columns 0 to 13 must be
    // unchanged.
    auto const after = PlaneBytes(target);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(after[(std::size_t(y) * 40 + x) * 3], before[(std::size_t(y) * 40 + x) * 3]) << x << "," << y;
}

// The seed is set through a second interface of the same object, found by dynamic_cast. EXPECT is
// used because GoogleTest's ASSERT macros need a function returning void; the if then avoids a
// null call.
SP<ITwoInputEffectVideo> Matting(std::uint32_t seed)
{
    auto effect = TwoInput(SettingsEffectMatting::CLASS_ID);
    auto* seedable = dynamic_cast<IMattingSeed*>(effect.get());
    EXPECT_NE(seedable, nullptr);
    if (seedable)
        seedable->SetSeed(seed);
    return effect;
}

// A white subject on the left of column 20 on black; the mask is sure up to column 10 and from column 30.
SP<IDataVideo> MattingPhoto()
{
    return Photo(40, 24, PIX_FMT_RGB24, [](int x, int) {
        std::uint8_t const v = x < 20 ? 240 : 15;
        return std::vector<std::uint8_t>{v, v, v};
    });
}

// The uncertain columns 10 to 29 lie evenly around the photo's edge at column 20, so the mask
// itself gives no hint where the subject ends.
SP<IDataVideo> RoughMask()
{
    return Mask(40, 24, [](int x, int) { return x < 10 ? 255 : x >= 30 ? 0 : 128; });
}

TEST(MattingTest, TheUncertainBandFollowsThePhotoKnownPixelsStayAndASeedRepeatsTheResult)
{
    SP<IDataVideo const> const photo = MattingPhoto();
    std::vector<std::vector<std::uint8_t>> results;
    for (int run = 0; run < 2; ++run) {
        auto effect = Matting(42);
        // Process overwrites the mask, so each run needs a new one; the photo can be shared.
        SP<IDataVideo> mask = RoughMask();
        effect->Process(mask, photo);
        ASSERT_TRUE(mask);
        results.push_back(PlaneBytes(mask));
    }
    EXPECT_EQ(results[0], results[1]);
    auto const& alpha = results[0];
    for (int y = 0; y < 24; ++y) {
        // Columns 5 and 35 were certain in the mask and must keep their exact values. Columns 15
        // and 25 were uncertain and need only come within 55 of opaque and transparent.
        EXPECT_EQ(alpha[std::size_t(y) * 40 + 5], 255);
        EXPECT_EQ(alpha[std::size_t(y) * 40 + 35], 0);
        EXPECT_GT(alpha[std::size_t(y) * 40 + 15], 200) << y;
        EXPECT_LT(alpha[std::size_t(y) * 40 + 25], 55) << y;
    }
}

// Two kinds of failure are kept apart: a mask that is solid throughout clears the pointer without
// an exception, while a mask of another size throws.
TEST(MattingTest, AMaskWithoutBackgroundOrOfAnotherSizeGivesNoResult)
{
    SP<IDataVideo const> const photo = MattingPhoto();
    SP<IDataVideo> solid = Mask(40, 24, [](int, int) { return 255; });
    Matting(1)->Process(solid, photo);
    EXPECT_FALSE(solid);
    SP<IDataVideo> smaller = Mask(30, 24, [](int x, int) { return x < 10 ? 255 : 0; });
    EXPECT_TRUE(Refused([&] { Matting(1)->Process(smaller, photo); }));
}

// Asks for a stop once a given number of progress steps has arrived, and records the
// notifications. IsCancelled stays false, so the request is visible only through CheckForStop.
class StoppingController final : public RefCounted<Core::IProgressController> {
public:
    explicit StoppingController(int stopAfterIncrements) : stopAfter(stopAfterIncrements) {}
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
    // Steps are cut to whole numbers, so an increment below 1 would add nothing.
    void IncProgress(double steps) override { received += static_cast<int>(steps); }
    bool CheckForStop() const override { return received >= stopAfter; }
    void Notify(int event) override { events.push_back(event); }
    int received = 0;
    int stopAfter;
    std::vector<int> events;
};

TEST(MattingTest, AStopRequestDuringThePassesGivesNoResult)
{
    auto effect = Matting(3);
    // The test keeps its own reference, so the counters can still be read after the effect has
    // used the controller.
    SP<StoppingController> controller(new StoppingController(3));
    effect->SetProgressController(controller);
    SP<IDataVideo> mask = RoughMask();
    effect->Process(mask, MattingPhoto());
    EXPECT_FALSE(mask);
    // Exactly three steps means that no further progress was reported once the stop became
    // visible.
    EXPECT_EQ(controller->received, 3);
    EXPECT_EQ(controller->events, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace Kelvor::Proc
