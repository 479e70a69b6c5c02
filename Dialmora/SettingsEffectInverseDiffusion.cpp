#include "Dialmora/SettingsEffectInverseDiffusion.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectInverseDiffusion::CLASS_ID = ClassIdentifiers::INVERSE_DIFFUSION;

SettingsEffectInverseDiffusion::SettingsEffectInverseDiffusion(double strength_) : strength(strength_)
{}

bool SettingsEffectInverseDiffusion::operator==(SettingsEffectInverseDiffusion const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    if (a.mode != b.mode || !Near(a.strength, b.strength))
        return false;
    return a.mode == 0 || (Near(a.value1, b.value1) && Near(a.value2, b.value2) && Near(a.value3, b.value3));
}

} // namespace Kelvor::Proc
