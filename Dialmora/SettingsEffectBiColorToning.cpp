/*
 * Defines the identifier and an equality that respects position: swapping two different colours
 * gives unequal settings.
 */
#include "Dialmora/SettingsEffectBiColorToning.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBiColorToning::CLASS_ID = ClassIdentifiers::BI_COLOR_TONING;

bool SettingsEffectBiColorToning::operator==(SettingsEffectBiColorToning const& other) const
{
    return color1 == other.color1 && color2 == other.color2;
}

} // namespace Kelvor::Proc
