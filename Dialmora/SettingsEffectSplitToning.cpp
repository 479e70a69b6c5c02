#include "Dialmora/SettingsEffectSplitToning.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectSplitToning::CLASS_ID = ClassIdentifiers::SPLIT_TONING;

SettingsEffectSplitToning::SettingsEffectSplitToning()
{}

bool SettingsEffectSplitToning::operator==(SettingsEffectSplitToning const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.color1 == b.color1
        && a.color2 == b.color2;
}

} // namespace Kelvor::Proc
