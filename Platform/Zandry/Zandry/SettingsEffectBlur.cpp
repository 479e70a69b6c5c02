/*
 * Defines the identifier, constructors and equality of the blur settings; choosing an algorithm
 * leaves both radii and both integers at zero.
 */
#include "Zandry/SettingsEffectBlur.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBlur::CLASS_ID = "EFFECT_BLUR";

SettingsEffectBlur::SettingsEffectBlur()
{}

SettingsEffectBlur::SettingsEffectBlur(Algorithm algorithm_) : algorithm(algorithm_)
{}

bool SettingsEffectBlur::operator==(SettingsEffectBlur const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // The radii are doubles and go through Near; the rest must match exactly.
    return a.algorithm == b.algorithm && Near(a.radiusX, b.radiusX) && Near(a.radiusY, b.radiusY) &&
           a.value1 == b.value1 && a.value2 == b.value2;
}

} // namespace Kelvor::Proc
