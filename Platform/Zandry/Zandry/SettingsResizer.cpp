#include "Zandry/SettingsResizer.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsResizer::CLASS_ID = "EFFECT_RESIZER";

SettingsResizer::SettingsResizer()
{}

bool SettingsResizer::operator==(SettingsResizer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.width == b.width
        && a.height == b.height
        && a.aspectNumerator == b.aspectNumerator
        && a.aspectDenominator == b.aspectDenominator
        && a.mode == b.mode;
}

} // namespace Kelvor::Proc
