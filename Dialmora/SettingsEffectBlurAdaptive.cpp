#include "Dialmora/SettingsEffectBlurAdaptive.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectBlurAdaptive::CLASS_ID = ClassIdentifiers::BLUR_ADAPTIVE;

SettingsEffectBlurAdaptive::SettingsEffectBlurAdaptive()
{}

bool SettingsEffectBlurAdaptive::operator==(SettingsEffectBlurAdaptive const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.value1, b.value1)
        && Near(a.value2, b.value2);
}

bool SettingsEffectBlurAdaptive::IsEmpty() const
{
    return Near(0.0, value1) || Near(0.0, value2);
}

} // namespace Kelvor::Proc
