#include "Dialmora/SettingsEffectFaceThinning.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFaceThinning::CLASS_ID = ClassIdentifiers::FACE_THINNING;

SettingsEffectFaceThinning::SettingsEffectFaceThinning(Face::Outline const& outline_)
    : outline(outline_.begin(), outline_.end())
{}

bool SettingsEffectFaceThinning::operator==(SettingsEffectFaceThinning const& other) const
{
    return outline == other.outline && Near(strength, other.strength);
}

} // namespace Kelvor::Proc
