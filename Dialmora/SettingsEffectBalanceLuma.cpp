/*
 * Defines the identifier, construction, destruction and equality of the luma settings.
 */
#include "Dialmora/SettingsEffectBalanceLuma.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBalanceLuma::CLASS_ID = ClassIdentifiers::BALANCE_LUMA;

SettingsEffectBalanceLuma::SettingsEffectBalanceLuma() = default;

SettingsEffectBalanceLuma::~SettingsEffectBalanceLuma() = default;

bool SettingsEffectBalanceLuma::operator==(SettingsEffectBalanceLuma const& other) const
{
    // All four fields are integers or flags, so they are compared exactly, without a tolerance.
    return shadows == other.shadows && highlights == other.highlights && brightness == other.brightness &&
           autoLevels == other.autoLevels;
}

} // namespace Kelvor::Proc
