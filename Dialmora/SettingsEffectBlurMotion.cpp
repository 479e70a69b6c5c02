#include "Dialmora/SettingsEffectBlurMotion.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectBlurMotion::CLASS_ID = ClassIdentifiers::BLUR_MOTION;

SettingsEffectBlurMotion::SettingsEffectBlurMotion()
{}

bool SettingsEffectBlurMotion::operator==(SettingsEffectBlurMotion const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value1 == b.value1
        && Near(a.value2, b.value2)
        && Near(a.value3, b.value3);
}

} // namespace Kelvor::Proc
