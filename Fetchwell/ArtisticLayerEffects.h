#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers the effects on the artistic settings of Dialmora that the effect
// plug-ins build on: the remapping ("EFFECT_REMAPPING"), the shape generator ("EFFECT_VIDEO_GENERATOR"),
// the charcoal drawing ("EFFECT_CHARCOAL"), the compose ("EFFECT_COMPOSE"), and the oil painter under ImplPhotoNames::IMAGEMAGICK.
void RegisterArtisticLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
