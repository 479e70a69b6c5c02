/*
 * Identifier, defaults and equality of the vignette settings.
 */
#include "Dialmora/SettingsEffectVignette.h"

namespace Kelvor::Proc {

const std::string SettingsEffectVignette::CLASS_ID = ClassIdentifiers::VIGNETTE;

SettingsEffectVignette::SettingsEffectVignette()
{
    // The mask is 0 in the untouched middle and 255 around it, where the colour goes.
    mask.foreground = 0;
    mask.background = 255;
}

bool SettingsEffectVignette::operator==(SettingsEffectVignette const& other) const
{
    return mask == other.mask && color == other.color;
}

} // namespace Kelvor::Proc
