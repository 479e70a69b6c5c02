#include "Dialmora/SettingsEffectDeepColorizer.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectDeepColorizer::CLASS_ID = ClassIdentifiers::DEEP_COLORIZER;

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer()
{}

bool SettingsEffectDeepColorizer::operator==(SettingsEffectDeepColorizer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    return true;
}

} // namespace Kelvor::Proc
