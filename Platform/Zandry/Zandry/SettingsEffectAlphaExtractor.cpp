#include "Zandry/SettingsEffectAlphaExtractor.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectAlphaExtractor::CLASS_ID = "EFFECT_ALPHA_EXTRACTOR";

SettingsEffectAlphaExtractor::SettingsEffectAlphaExtractor()
{}

bool SettingsEffectAlphaExtractor::operator==(SettingsEffectAlphaExtractor const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    return true;
}

} // namespace Kelvor::Proc
