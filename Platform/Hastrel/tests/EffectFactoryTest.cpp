/*
 * Checks how effect implementations are registered, looked up and run, and what the stock flip and
 * resizer do to planar frames. The plug-in and pixel tests go through the process-wide core
 * manager, whose effect factory holds what a loaded plug-in registers. The registration and
 * name-resolution tests each build their own factory, so their made-up effects stay out of the
 * shared one. Where pixels are checked, a frame is filled with known samples, processed in place
 * and read back.
 */
#include "Hastrel/EffectFactory.h"
#include "Hastrel/CoreManager.h"

#include "Fenwarp/ImplNames.h"
#include "Trivane/ProcException.h"
#include "Velmora/Exception.h"
#include "Zandry/GenericEffects.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsEffectFlip.h"
#include "Zandry/SettingsResizer.h"

#include <gtest/gtest.h>

using namespace Kelvor;

TEST(EffectFactory, PluginLoadedAtRunTimeRegistersItsEffects)
{
    auto& core = Core::CoreManager::Instance();
    // Holds only while nothing earlier in this process has loaded the plug-in, since the core
    // manager is shared by the tests that run in it.
    EXPECT_TRUE(core.GetEffectFactory()->GetImplementations("EFFECT_TEST_INVERT").empty());

    core.LoadPlugin(HASTREL_TEST_PLUGIN);

    EXPECT_EQ(core.GetEffectFactory()->GetImplementations("EFFECT_TEST_INVERT"),
              std::vector<std::string>{Proc::ImplNames::KELVOR});
    auto effect = core.GetEffectFactory()->CreateOneInput("EFFECT_TEST_INVERT", Proc::ImplNames::KELVOR, {});
    auto frame = core.GetFrameFactory()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo{2, 2, 1, 1});
    frame->Fill(Proc::Color(10, 20, 30));
    effect->Process(frame);
    // Inverting subtracts each channel from 255: 10, 20, 30 become 245, 235, 225.
    EXPECT_EQ(Proc::GetPixel(frame, 1, 1), Proc::Color(245, 235, 225));
}

TEST(EffectFactory, MissingPluginOrEffectFailsClearly)
{
    EXPECT_THROW(Core::CoreManager::Instance().LoadPlugin("/nonexistent/libNothing.so"), Core::CoreException);
    EXPECT_THROW(Core::CoreManager::Instance().GetEffectFactory()->CreateOneInput("EFFECT_NONE", "DEFAULT", {}),
                 Proc::ProcException);
}

TEST(EffectFactory, RunTimeRegistrationReplacesAndKeepsOrder)
{
    auto factory = Proc::EffectFactory::Create();
    // Registration takes the id by address, so the string is static and outlives the factory.
    static std::string const id = "EFFECT_X";
    int made = 0;
    auto create = [&made](auto const&, auto const& frames) {
        ++made;
        return Proc::CreateFlip({}, frames);
    };
    factory->RegisterOneInput(&id, "A", create, nullptr);
    factory->RegisterOneInput(&id, "B", create, nullptr);
    // Registering "A" again must neither add a third entry nor move it behind "B".
    factory->RegisterOneInput(&id, "A", create, nullptr);

    EXPECT_EQ(factory->GetImplementations(id), (std::vector<std::string>{"A", "B"}));
    factory->CreateOneInput(id, "B", {});
    // One call in total: registering three times runs no creator, and creating "B" runs one.
    EXPECT_EQ(made, 1);
    // "A" exists only as a one-input effect, so asking for it with two inputs must fail.
    EXPECT_THROW(factory->CreateTwoInput(id, "A", {}), Proc::ProcException);
}

TEST(EffectFactory, DefaultResolvesToTheFirstOfDefaultKelvorNnOpenCv)
{
    struct Case {
        std::vector<std::string> registered;
        std::string asked;
        std::string expected; // empty: no effect is found
    };
    // The preferred names are mostly registered last, so registration order cannot explain the
    // result. "OTHER" is never picked as a default even when it comes first, and asking for "NN"
    // by name does not fall back to "KELVOR".
    std::vector<Case> const cases = {
        {{"OPENCV_IMPL", "NN", "KELVOR", "DEFAULT"}, "DEFAULT", "DEFAULT"},
        {{"OPENCV_IMPL", "NN", "KELVOR"}, "DEFAULT", "KELVOR"},
        {{"OPENCV_IMPL", "NN"}, "DEFAULT", "NN"},
        {{"OTHER", "OPENCV_IMPL"}, "DEFAULT", "OPENCV_IMPL"},
        {{"OTHER"}, "DEFAULT", ""},
        {{"KELVOR", "NN"}, "NN", "NN"},
        {{"KELVOR"}, "NN", ""},
    };
    static std::string const id = "EFFECT_RESOLVED";
    for (auto const& c : cases) {
        auto factory = Proc::EffectFactory::Create();
        std::string made;
        for (auto const& name : c.registered)
            factory->RegisterOneInput(
                &id, name,
                [&made, name](auto const&, auto const& frames) {
                    // Every registration builds the same flip, so the captured name is what tells
                    // which one was chosen.
                    made = name;
                    return Proc::CreateFlip({}, frames);
                },
                nullptr);
        if (c.expected.empty()) {
            EXPECT_THROW(factory->CreateOneInput(id, c.asked, {}), Proc::ProcException) << c.asked;
            continue;
        }
        factory->CreateOneInput(id, c.asked, {});
        EXPECT_EQ(made, c.expected) << c.asked << " among " << c.registered.size();
    }
}

TEST(GenericEffects, FlipTurnsEveryPlaneOfPlanarFrames)
{
    auto& core = Core::CoreManager::Instance();
    auto frame = core.GetFrameFactory()->CreateFrame(PIX_FMT_YUV420P, Conf::FrameInfo{4, 2, 1, 1});
    frame->Fill(Proc::Color(0, 0, 0));
    *frame->GetPlane(0).GetOffsetPtr(0, 0) = 200;
    auto effect =
        core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    effect->SetSettings(Proc::SettingsEffectFlip(true, true));

    effect->Process(frame);

    // Turned both ways in a 4 x 2 plane, the sample at (0, 0) lands at (4 - 1 - 0, 2 - 1 - 0) =
    // (3, 1).
    EXPECT_EQ(*frame->GetPlane(0).GetOffsetPtr(3, 1), 200);
    EXPECT_EQ(frame->GetPlane(1).Width(), 2);
}

TEST(GenericEffects, ResizerScalesSubsampledChromaPlanesToTheNewChromaSize)
{
    struct Case {
        PixFmt format;
        int width, height; // target
        int chromaWidth, chromaHeight; // expected size of the U plane
    };
    auto& core = Core::CoreManager::Instance();
    auto resizer =
        core.GetEffectFactory()->CreateOneInput(Proc::SettingsResizer::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    // Odd targets round the chroma size up: 9 x 5 in 4:2:0 gives 5 x 3. 4:2:2 halves the width
    // alone, so 12 x 8 gives 6 x 8. The one resizer serves all cases, so new settings must fully
    // replace the previous ones.
    for (auto const& c : std::vector<Case>{{PIX_FMT_YUV420P, 10, 6, 5, 3},
                                           {PIX_FMT_YUV420P, 9, 5, 5, 3},
                                           {PIX_FMT_YUV422P, 12, 8, 6, 8},
                                           {PIX_FMT_YUV444P, 6, 6, 6, 6}}) {
        // Left half dark, right half light, in every plane.
        auto frame = core.GetFrameFactory()->CreateFrame(c.format, Conf::FrameInfo{16, 8, 1, 1});
        for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
            auto plane = frame->GetPlane(i);
            for (int y = 0; y < plane.rows; ++y)
                for (int x = 0; x < plane.Width(); ++x)
                    *plane.GetOffsetPtr(x, y) = x < plane.Width() / 2 ? 40 : 220;
        }
        Proc::SettingsResizer settings;
        settings.width = c.width;
        settings.height = c.height;
        resizer->SetSettings(settings);

        resizer->Process(frame);

        // Stops the test on a wrong frame width, before the chroma planes are read.
        ASSERT_EQ(frame->GetFrameInfo().width, static_cast<std::uint32_t>(c.width)) << c.format;
        for (std::size_t i = 1; i < 3; ++i) {
            auto const chroma = frame->GetPlane(i);
            EXPECT_EQ(chroma.Width(), c.chromaWidth) << c.format << " " << c.width;
            EXPECT_EQ(chroma.rows, c.chromaHeight) << c.format << " " << c.width;
            // Opposite corners lie away from the edge between the halves, so scaling should leave
            // their values exactly 40 and 220.
            EXPECT_EQ(*chroma.GetOffsetPtr(0, 0), 40) << c.format;
            EXPECT_EQ(*chroma.GetOffsetPtr(chroma.Width() - 1, chroma.rows - 1), 220) << c.format;
        }
    }
}
