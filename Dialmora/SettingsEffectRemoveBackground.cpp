/*
 * Identifier and equality of the background removal settings. The three integer fields must match
 * exactly, while position and scale are compared through Near, so a tiny shift of the subject does
 * not count as a change.
 */
#include "Dialmora/SettingsEffectRemoveBackground.h"

namespace Kelvor::Proc {

const std::string SettingsEffectRemoveBackground::CLASS_ID = ClassIdentifiers::REMOVE_BACKGROUND;

SettingsEffectRemoveBackground::SettingsEffectRemoveBackground()
{}

bool SettingsEffectRemoveBackground::operator==(SettingsEffectRemoveBackground const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.featherSteps == b.featherSteps && a.maskGrowth == b.maskGrowth && a.harmonization == b.harmonization &&
           Near(a.positionX, b.positionX) && Near(a.positionY, b.positionY) && Near(a.scaleX, b.scaleX) &&
           Near(a.scaleY, b.scaleY);
}

} // namespace Kelvor::Proc
