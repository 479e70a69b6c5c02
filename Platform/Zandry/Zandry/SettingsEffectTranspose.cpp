#include "Zandry/SettingsEffectTranspose.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectTranspose::CLASS_ID = "EFFECT_TRANSPOSE";

SettingsEffectTranspose::SettingsEffectTranspose()
{}

SettingsEffectTranspose::SettingsEffectTranspose(int angle_) : angle(angle_)
{}

bool SettingsEffectTranspose::operator==(SettingsEffectTranspose const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.angle == b.angle;
}

} // namespace Kelvor::Proc
