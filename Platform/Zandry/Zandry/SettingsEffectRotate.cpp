#include "Zandry/SettingsEffectRotate.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectRotate::CLASS_ID = "EFFECT_ROTATE";

SettingsEffectRotate::SettingsEffectRotate()
{}

bool SettingsEffectRotate::operator==(SettingsEffectRotate const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.angle, b.angle)
        && a.interpolation == b.interpolation
        && a.sizeMode == b.sizeMode
        && a.fillColor == b.fillColor;
}

} // namespace Kelvor::Proc
