/*
 * Identifier, defaults and equality of the tilt-shift settings; equality joins the separate mask
 * and blur comparisons.
 */
#include "Dialmora/SettingsEffectTiltShift.h"

namespace Kelvor::Proc {

const std::string SettingsEffectTiltShift::CLASS_ID = ClassIdentifiers::TILT_SHIFT;

SettingsEffectTiltShift::SettingsEffectTiltShift()
{
    // Reverses the shape mask's defaults: 0 inside the sharp area, 255 outside.
    mask.foreground = 0;
    mask.background = 255;
}

bool SettingsEffectTiltShift::operator==(SettingsEffectTiltShift const& other) const
{
    return IsAlphaEqual(other) && IsBlurEqual(other);
}

} // namespace Kelvor::Proc
