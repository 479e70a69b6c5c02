/*
 * Defines the identifier and equality of the posterize settings; levelIndex counts because it
 * changes what plane 0 of the result holds.
 */
#include "Zandry/SettingsEffectPosterize.h"

namespace Kelvor::Proc {

const std::string SettingsEffectPosterize::CLASS_ID = "EFFECT_POSTERIZE";

SettingsEffectPosterize::SettingsEffectPosterize()
{}

bool SettingsEffectPosterize::operator==(SettingsEffectPosterize const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.colorsNumber == b.colorsNumber && a.levelIndex == b.levelIndex;
}

} // namespace Kelvor::Proc
