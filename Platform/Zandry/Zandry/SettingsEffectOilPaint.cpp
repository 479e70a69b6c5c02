#include "Zandry/SettingsEffectOilPaint.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectOilPaint::CLASS_ID = "EFFECT_OIL_PAINT";

SettingsEffectOilPaint::SettingsEffectOilPaint()
{}

bool SettingsEffectOilPaint::operator==(SettingsEffectOilPaint const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.radius == b.radius
        && a.levels == b.levels;
}

} // namespace Kelvor::Proc
