#include "Dialmora/SettingsEffectImplode.h"

namespace Kelvor::Proc {

const std::string SettingsEffectImplode::CLASS_ID = ClassIdentifiers::IMPLODE;

SettingsEffectImplode::SettingsEffectImplode(double strength_, Mode mode_) : strength(strength_), mode(mode_)
{}

bool SettingsEffectImplode::operator==(SettingsEffectImplode const& other) const
{
    return Near(strength, other.strength) && mode == other.mode;
}

} // namespace Kelvor::Proc
