/*
 * Builds and compares the area warp settings; the constructor takes the strength, while the line
 * and the size stay 0 until assigned.
 */
#include "Dialmora/SettingsEffectDirectionalAreaDeformation.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDirectionalAreaDeformation::CLASS_ID = ClassIdentifiers::DIRECTIONAL_AREA_DEFORMATION;

SettingsEffectDirectionalAreaDeformation::SettingsEffectDirectionalAreaDeformation(double strength_)
    : strength(strength_)
{}

bool SettingsEffectDirectionalAreaDeformation::operator==(SettingsEffectDirectionalAreaDeformation const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // Strength is compared with tolerance, the integer coordinates exactly and in order, so a line
    // with its ends swapped counts as different.
    return Near(a.strength, b.strength) && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 &&
           a.size == b.size;
}

} // namespace Kelvor::Proc
