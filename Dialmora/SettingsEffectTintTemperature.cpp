/*
 * Identifier and equality of the tint and temperature settings; both are integer levels, so a
 * difference of one already counts.
 */
#include "Dialmora/SettingsEffectTintTemperature.h"

namespace Kelvor::Proc {

const std::string SettingsEffectTintTemperature::CLASS_ID = ClassIdentifiers::TINT_TEMPERATURE;

SettingsEffectTintTemperature::SettingsEffectTintTemperature()
{}

bool SettingsEffectTintTemperature::operator==(SettingsEffectTintTemperature const& other) const
{
    return tint == other.tint && temperature == other.temperature;
}

} // namespace Kelvor::Proc
