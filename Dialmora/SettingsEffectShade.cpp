#include "Dialmora/SettingsEffectShade.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectShade::CLASS_ID = ClassIdentifiers::SHADE;

SettingsEffectShade::SettingsEffectShade()
{}

bool SettingsEffectShade::operator==(SettingsEffectShade const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.flag == b.flag
        && Near(a.value1, b.value1)
        && Near(a.value2, b.value2);
}

} // namespace Kelvor::Proc
