#include "Dialmora/SettingsEffectVibrance.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectVibrance::CLASS_ID = ClassIdentifiers::VIBRANCE;

SettingsEffectVibrance::SettingsEffectVibrance()
{}

bool SettingsEffectVibrance::operator==(SettingsEffectVibrance const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value == b.value;
}

} // namespace Kelvor::Proc
