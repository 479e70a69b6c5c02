/*
 * Compares glass settings by colour and opacity; two empty settings with opacity 0 still differ if
 * their colours do.
 */
#include "Dialmora/SettingsEffectColoredGlass.h"

namespace Kelvor::Proc {

const std::string SettingsEffectColoredGlass::CLASS_ID = ClassIdentifiers::COLORED_GLASS;

SettingsEffectColoredGlass::SettingsEffectColoredGlass()
{}

bool SettingsEffectColoredGlass::operator==(SettingsEffectColoredGlass const& other) const
{
    return color == other.color && opacity == other.opacity;
}

} // namespace Kelvor::Proc
