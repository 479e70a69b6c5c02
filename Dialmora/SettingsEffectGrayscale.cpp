#include "Dialmora/SettingsEffectGrayscale.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectGrayscale::CLASS_ID = ClassIdentifiers::GRAYSCALE;

SettingsEffectGrayscale::SettingsEffectGrayscale()
{}

SettingsEffectGrayscale::SettingsEffectGrayscale(Method method_) : method(method_)
{}

bool SettingsEffectGrayscale::operator==(SettingsEffectGrayscale const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.method == b.method;
}

} // namespace Kelvor::Proc
