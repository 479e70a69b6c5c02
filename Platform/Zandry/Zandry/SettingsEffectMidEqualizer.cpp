#include "Zandry/SettingsEffectMidEqualizer.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectMidEqualizer::CLASS_ID = "EFFECT_MID_EQUALIZER";

SettingsEffectMidEqualizer::SettingsEffectMidEqualizer()
{}

SettingsEffectMidEqualizer::SettingsEffectMidEqualizer(int value_) : value(value_)
{}

bool SettingsEffectMidEqualizer::operator==(SettingsEffectMidEqualizer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value == b.value;
}

} // namespace Kelvor::Proc
