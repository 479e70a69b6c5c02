#include "Hastrel/EffectFactory.h"
#include "Hastrel/CoreManager.h"

#include "Fenwarp/ImplNames.h"
#include "Trivane/ProcException.h"
#include "Velmora/Exception.h"
#include "Zandry/GenericEffects.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsEffectFlip.h"

#include <gtest/gtest.h>

using namespace Kelvor;

TEST(EffectFactory, PluginLoadedAtRunTimeRegistersItsEffects)
{
    auto& core = Core::CoreManager::Instance();
    EXPECT_TRUE(core.GetEffectFactory()->GetImplementations("EFFECT_TEST_INVERT").empty());

    core.LoadPlugin(HASTREL_TEST_PLUGIN);

    EXPECT_EQ(core.GetEffectFactory()->GetImplementations("EFFECT_TEST_INVERT"),
              std::vector<std::string>{Proc::ImplNames::KELVOR});
    auto effect = core.GetEffectFactory()->CreateOneInput("EFFECT_TEST_INVERT", Proc::ImplNames::KELVOR, {});
    auto frame = core.GetFrameFactory()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo{2, 2, 1, 1});
    frame->Fill(Proc::Color(10, 20, 30));
    effect->Process(frame);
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
    static std::string const id = "EFFECT_X";
    int made = 0;
    auto create = [&made](auto const&, auto const& frames) {
        ++made;
        return Proc::CreateFlip({}, frames);
    };
    factory->RegisterOneInput(&id, "A", create, nullptr);
    factory->RegisterOneInput(&id, "B", create, nullptr);
    factory->RegisterOneInput(&id, "A", create, nullptr);

    EXPECT_EQ(factory->GetImplementations(id), (std::vector<std::string>{"A", "B"}));
    factory->CreateOneInput(id, "B", {});
    EXPECT_EQ(made, 1);
    EXPECT_THROW(factory->CreateTwoInput(id, "A", {}), Proc::ProcException);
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

    EXPECT_EQ(*frame->GetPlane(0).GetOffsetPtr(3, 1), 200);
    EXPECT_EQ(frame->GetPlane(1).Width(), 2);
}
