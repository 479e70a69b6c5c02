/*
 * Defines the identifier, constructors and equality of the noise settings; two objects are equal
 * only when both the amount and the method match exactly.
 */
#include "Zandry/SettingsEffectNoiseVideo.h"

namespace Kelvor::Proc {

const std::string SettingsEffectNoiseVideo::CLASS_ID = "EFFECT_NOISE_VIDEO";

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo()
{}

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(int amount_, Method method_) : amount(amount_), method(method_)
{}

bool SettingsEffectNoiseVideo::operator==(SettingsEffectNoiseVideo const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.amount == b.amount && a.method == b.method;
}

} // namespace Kelvor::Proc
