/*
 * Defines the identifier and equality of the rotation settings; the angle is compared through
 * Near, the other three fields exactly.
 */
#include "Zandry/SettingsEffectRotate.h"

namespace Kelvor::Proc {

const std::string SettingsEffectRotate::CLASS_ID = "EFFECT_ROTATE";

SettingsEffectRotate::SettingsEffectRotate()
{}

bool SettingsEffectRotate::operator==(SettingsEffectRotate const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.angle, b.angle) && a.interpolation == b.interpolation && a.sizeMode == b.sizeMode &&
           a.fillColor == b.fillColor;
}

} // namespace Kelvor::Proc
