/*
 * Defines the identifier and equality of the threshold settings.
 */
#include "Dialmora/SettingsEffectBlackWhite.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBlackWhite::CLASS_ID = ClassIdentifiers::BLACK_WHITE;

SettingsEffectBlackWhite::SettingsEffectBlackWhite() = default;

bool SettingsEffectBlackWhite::operator==(SettingsEffectBlackWhite const& other) const
{
    // Only the threshold has a tolerance; the colours use their own equality.
    return Near(threshold, other.threshold) && darkColor == other.darkColor && lightColor == other.lightColor;
}

} // namespace Kelvor::Proc
