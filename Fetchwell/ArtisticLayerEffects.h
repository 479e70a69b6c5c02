#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the effects on the artistic settings of Dialmora that the effect
// plug-ins build on: the remapping ("EFFECT_REMAPPING").
void RegisterArtisticLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
