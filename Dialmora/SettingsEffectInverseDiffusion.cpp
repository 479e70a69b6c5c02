#include "Dialmora/SettingsEffectInverseDiffusion.h"

namespace Kelvor::Proc {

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
