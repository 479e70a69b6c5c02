/*
 * Creates a selection of the plug-in's effects through the factory and checks the state they start
 * in. A parameterised test receives the class identifier, the number of inputs and a maker of
 * default settings, and asks for each effect by the default name and by the plug-in's own name.
 * One and Two build these parameters from a settings object.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectBalanceLuma.h"
#include "Dialmora/SettingsEffectBiColorToning.h"
#include "Dialmora/SettingsEffectBlackWhite.h"
#include "Dialmora/SettingsEffectBlendPalette.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectColorReduce.h"
#include "Dialmora/SettingsEffectCustom.h"
#include "Dialmora/SettingsEffectDetailsEnhance.h"
#include "Dialmora/SettingsEffectEmpty.h"
#include "Dialmora/SettingsEffectGradient.h"
#include "Dialmora/SettingsEffectGradientPosterize.h"
#include "Dialmora/SettingsEffectHistogram.h"
#include "Dialmora/SettingsEffectReduceLocalLuma.h"
#include "Dialmora/SettingsEffectReplaceChroma.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"
#include "Velmora/Timer.h"

#include <memory>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

struct EffectCase {
    std::string classId;
    bool twoInput;
    // A function that makes a fresh copy on each call, not a stored object: test parameters have
    // to be copyable, and a unique_ptr member would prevent that.
    std::function<std::unique_ptr<Settings>()> defaults;
};

void PrintTo(EffectCase const& c, std::ostream* os)
{
    *os << c.classId;
}

// The lambda holds its own copy of the settings, because the temporary passed at the instantiation
// is gone by the time the test runs. Clone's result is handed straight to a unique_ptr.
template <class S>
EffectCase One(S const& defaults)
{
    return EffectCase{S::CLASS_ID, false, [defaults] { return std::unique_ptr<Settings>(defaults.Clone()); }};
}

template <class S>
EffectCase Two(S const& defaults)
{
    return EffectCase{S::CLASS_ID, true, [defaults] { return std::unique_ptr<Settings>(defaults.Clone()); }};
}

class TintaraCreationTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(TintaraCreationTest, IsCreatedByDefaultAndOwnNameWithNoRunsAndDefaultSettings)
{
    auto const& c = GetParam();
    // Both names have to lead to the same implementation: the statistic's name below ends in the
    // plug-in's own name in either round.
    for (auto const& implementation : {ImplNames::DEFAULT, ImplNames::KELVOR}) {
        SP<IEffect> effect;
        if (c.twoInput)
            effect = TwoInput(c.classId, implementation);
        else
            effect = OneInput(c.classId, implementation);
        ASSERT_TRUE(effect) << c.classId;
        EXPECT_EQ(effect->GetRefCount(), 1);
        auto const statistic = effect->GetStatistic();
        EXPECT_EQ(statistic["count"].GetInt64(), 0);
        EXPECT_EQ(statistic["time"].GetInt64(), 0);
        EXPECT_EQ(statistic[Core::PerformanceTimer::IMPL_NAME].GetString(), c.classId + "_" + ImplNames::KELVOR);
        auto const& held = effect->GetSettingsBase();
        EXPECT_EQ(held.GetClassId(), c.classId);
        // For these two effects the check ends at the class identifier; their held settings are
        // not compared with default-constructed ones.
        if (c.classId != SettingsEffectCustom::CLASS_ID && c.classId != SettingsEffectBiColorToning::CLASS_ID) {
            EXPECT_TRUE(held.IsEqualTo(*c.defaults())) << c.classId;
        }
    }
}

// The last argument names each test after its class identifier. GoogleTest accepts only letters,
// digits and underscores there and requires the names to be unique, so an effect can be listed
// once. The local luma settings are given explicit values, which are also what the new effect is
// expected to hold.
INSTANTIATE_TEST_SUITE_P(Plugin, TintaraCreationTest,
                         ::testing::Values(One(SettingsEffectAutoEnhance()), One(SettingsEffectBalanceLuma()),
                                           One(SettingsEffectBiColorToning()), One(SettingsEffectBlackWhite()),
                                           Two(SettingsEffectBlendPalette()), One(SettingsEffectColorBalanceAuto()),
                                           One(SettingsEffectColorReduce()), One(SettingsEffectCustom()),
                                           One(SettingsEffectDetailsEnhance()), One(SettingsEffectEmpty()),
                                           One(SettingsEffectGradient()), One(SettingsEffectGradientPosterize()),
                                           One(SettingsEffectHistogram()),
                                           Two(SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0)),
                                           One(SettingsEffectReplaceChroma()), One(SettingsEffectTintTemperature()),
                                           One(SettingsEffectWhiteBalance())),
                         [](::testing::TestParamInfo<EffectCase> const& info) { return info.param.classId; });

} // namespace
} // namespace Kelvor::Proc
