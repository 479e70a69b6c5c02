#include "Dialmora/SettingsEffectVideoGenerator.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectVideoGenerator::CLASS_ID = ClassIdentifiers::VIDEO_GENERATOR;

SettingsEffectVideoGenerator::SettingsEffectVideoGenerator()
{}

bool SettingsEffectVideoGenerator::operator==(SettingsEffectVideoGenerator const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.string1 == b.string1
        && a.shape == b.shape
        && a.string2 == b.string2;
}

} // namespace Kelvor::Proc
