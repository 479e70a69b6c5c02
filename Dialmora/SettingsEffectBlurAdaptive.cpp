/*
 * Compares two blur values with the tolerance of Near and decides when they amount to no blur.
 */
#include "Dialmora/SettingsEffectBlurAdaptive.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBlurAdaptive::CLASS_ID = ClassIdentifiers::BLUR_ADAPTIVE;

SettingsEffectBlurAdaptive::SettingsEffectBlurAdaptive()
{}

bool SettingsEffectBlurAdaptive::operator==(SettingsEffectBlurAdaptive const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.value1, b.value1) && Near(a.value2, b.value2);
}

bool SettingsEffectBlurAdaptive::IsEmpty() const
{
    // One value near zero is enough: 3.0 with 0.0 is empty, while the defaults 3.0 and 1.0 are
    // not.
    return Near(0.0, value1) || Near(0.0, value2);
}

} // namespace Kelvor::Proc
