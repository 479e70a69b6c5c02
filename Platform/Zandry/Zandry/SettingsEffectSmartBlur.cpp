/*
 * Defines the identifier and equality of the smart blur's settings; radius and threshold are
 * compared through Near, quality exactly.
 */
#include "Zandry/SettingsEffectSmartBlur.h"

namespace Kelvor::Proc {

const std::string SettingsEffectSmartBlur::CLASS_ID = "EFFECT_SMART_BLUR";

SettingsEffectSmartBlur::SettingsEffectSmartBlur()
{}

bool SettingsEffectSmartBlur::operator==(SettingsEffectSmartBlur const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.radius, b.radius) && Near(a.threshold, b.threshold) && a.quality == b.quality;
}

} // namespace Kelvor::Proc
