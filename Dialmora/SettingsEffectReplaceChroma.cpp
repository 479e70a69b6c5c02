/*
 * Identifier, constructor and equality of the chroma replacement settings. Colours, levels, flags
 * and the reference point must match exactly; only the two thresholds are compared through Near.
 */
#include "Dialmora/SettingsEffectReplaceChroma.h"

namespace Kelvor::Proc {

const std::string SettingsEffectReplaceChroma::CLASS_ID = ClassIdentifiers::REPLACE_CHROMA;

// Only the two colours are passed in; opacity, levels, thresholds and flags keep the defaults of
// the header.
SettingsEffectReplaceChroma::SettingsEffectReplaceChroma(Color const& replacementColor_, Color const& keyColor_)
    : replacementColor(replacementColor_), keyColor(keyColor_)
{}

bool SettingsEffectReplaceChroma::operator==(SettingsEffectReplaceChroma const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.replacementColor == b.replacementColor && a.keyColor == b.keyColor && a.blendOpacity == b.blendOpacity &&
           a.farLevel == b.farLevel && a.nearLevel == b.nearLevel && Near(a.outerThreshold, b.outerThreshold) &&
           Near(a.innerThreshold, b.innerThreshold) && a.useKeyColor == b.useKeyColor &&
           a.restoreLuma == b.restoreLuma && a.matchBrightness == b.matchBrightness && a.referenceX == b.referenceX &&
           a.referenceY == b.referenceY;
}

} // namespace Kelvor::Proc
