/*
 * Identifier and equality of the vibrance settings, whose single integer value must match exactly,
 * without any tolerance.
 */
#include "Dialmora/SettingsEffectVibrance.h"

namespace Kelvor::Proc {

const std::string SettingsEffectVibrance::CLASS_ID = ClassIdentifiers::VIBRANCE;

SettingsEffectVibrance::SettingsEffectVibrance()
{}

bool SettingsEffectVibrance::operator==(SettingsEffectVibrance const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value == b.value;
}

} // namespace Kelvor::Proc
