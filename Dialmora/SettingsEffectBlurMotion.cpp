/*
 * Compares motion blur settings, taking the integer exactly and the two doubles with the tolerance
 * of Near, so tiny rounding differences do not count as a change.
 */
#include "Dialmora/SettingsEffectBlurMotion.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBlurMotion::CLASS_ID = ClassIdentifiers::BLUR_MOTION;

SettingsEffectBlurMotion::SettingsEffectBlurMotion()
{}

bool SettingsEffectBlurMotion::operator==(SettingsEffectBlurMotion const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value1 == b.value1 && Near(a.value2, b.value2) && Near(a.value3, b.value3);
}

} // namespace Kelvor::Proc
