#include "Zandry/SettingsEffectPad.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectPad::CLASS_ID = "EFFECT_PAD";

SettingsEffectPad::SettingsEffectPad()
{}

SettingsEffectPad::SettingsEffectPad(Mode mode_) : mode(mode_)
{}

SettingsEffectPad::SettingsEffectPad(CropInfo const& borders_, Mode mode_) : borders(borders_), mode(mode_)
{}

bool SettingsEffectPad::operator==(SettingsEffectPad const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.borders == b.borders
        && a.mode == b.mode
        && a.color == b.color;
}

} // namespace Kelvor::Proc
