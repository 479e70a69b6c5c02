/*
 * Defines the identifier, constructors and equality of the midtone equaliser's settings, whose
 * single integer is stored as given and compared exactly.
 */
#include "Zandry/SettingsEffectMidEqualizer.h"

namespace Kelvor::Proc {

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
