/*
 * Defines the identifier and equality of the oil-paint settings; both integers must match for two
 * objects to be equal.
 */
#include "Zandry/SettingsEffectOilPaint.h"

namespace Kelvor::Proc {

const std::string SettingsEffectOilPaint::CLASS_ID = "EFFECT_OIL_PAINT";

SettingsEffectOilPaint::SettingsEffectOilPaint()
{}

bool SettingsEffectOilPaint::operator==(SettingsEffectOilPaint const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.radius == b.radius && a.levels == b.levels;
}

} // namespace Kelvor::Proc
