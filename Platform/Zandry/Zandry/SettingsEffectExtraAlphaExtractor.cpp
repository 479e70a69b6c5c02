#include "Zandry/SettingsEffectExtraAlphaExtractor.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectExtraAlphaExtractor::CLASS_ID = "EFFECT_EXTRA_ALPHA_EXTRACTOR";

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor()
{}

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(int pixelFormat_) : pixelFormat(pixelFormat_)
{}

bool SettingsEffectExtraAlphaExtractor::operator==(SettingsEffectExtraAlphaExtractor const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.pixelFormat == b.pixelFormat;
}

} // namespace Kelvor::Proc
