#include "Zandry/SettingsEffectSmartBlur.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectSmartBlur::CLASS_ID = "EFFECT_SMART_BLUR";

SettingsEffectSmartBlur::SettingsEffectSmartBlur()
{}

bool SettingsEffectSmartBlur::operator==(SettingsEffectSmartBlur const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.radius, b.radius)
        && Near(a.threshold, b.threshold)
        && a.quality == b.quality;
}

} // namespace Kelvor::Proc
