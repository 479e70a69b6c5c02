/*
 * Defines the identifier and equality of the colour balance settings.
 */
#include "Zandry/SettingsEffectColorBalance.h"

namespace Kelvor::Proc {

const std::string SettingsEffectColorBalance::CLASS_ID = "EFFECT_COLOR_BALANCE";

SettingsEffectColorBalance::SettingsEffectColorBalance()
{}

bool SettingsEffectColorBalance::operator==(SettingsEffectColorBalance const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // All nine values count, even when an amount of 0 makes the shifts irrelevant.
    return a.values == b.values;
}

} // namespace Kelvor::Proc
