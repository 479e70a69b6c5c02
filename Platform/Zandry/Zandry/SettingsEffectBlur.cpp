#include "Zandry/SettingsEffectBlur.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectBlur::CLASS_ID = "EFFECT_BLUR";

SettingsEffectBlur::SettingsEffectBlur()
{}

SettingsEffectBlur::SettingsEffectBlur(Algorithm algorithm_) : algorithm(algorithm_)
{}

bool SettingsEffectBlur::operator==(SettingsEffectBlur const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.algorithm == b.algorithm
        && Near(a.radiusX, b.radiusX)
        && Near(a.radiusY, b.radiusY)
        && a.value1 == b.value1
        && a.value2 == b.value2;
}

} // namespace Kelvor::Proc
