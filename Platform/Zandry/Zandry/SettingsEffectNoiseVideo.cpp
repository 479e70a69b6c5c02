#include "Zandry/SettingsEffectNoiseVideo.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectNoiseVideo::CLASS_ID = "EFFECT_NOISE_VIDEO";

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo()
{}

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(int amount_, Method method_) : amount(amount_), method(method_)
{}

bool SettingsEffectNoiseVideo::operator==(SettingsEffectNoiseVideo const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.amount == b.amount
        && a.method == b.method;
}

} // namespace Kelvor::Proc
