/*
 * Compares radial blur settings by mode first and then by the fields which that mode uses.
 */
#include "Dialmora/SettingsEffectBlurRadial.h"

#include <stdexcept>

namespace Kelvor::Proc {

const std::string SettingsEffectBlurRadial::CLASS_ID = ClassIdentifiers::BLUR_RADIAL;

SettingsEffectBlurRadial::SettingsEffectBlurRadial()
{}

bool SettingsEffectBlurRadial::operator==(SettingsEffectBlurRadial const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // Once the modes match, one switch serves both sides; an unknown mode therefore throws when
    // both share it, while 0 against 7 simply returns false.
    if (a.mode != b.mode)
        return false;
    switch (a.mode) {
    case 0:
        return Near(a.centerX, b.centerX) && Near(a.centerY, b.centerY) && Near(a.strength, b.strength) &&
               Near(a.angle, b.angle);
    // The centre is ignored here, so centerX 0.2 and 0.8 compare equal if strength and angle
    // agree.
    case 1:
        return Near(a.strength, b.strength) && Near(a.angle, b.angle);
    case 2:
        return a.trace == b.trace;
    default:
        throw std::logic_error("Unknown mode");
    }
}

} // namespace Kelvor::Proc
