#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the effects on the tone settings of Dialmora that the effect plug-ins
// build on: CLAHE ("EFFECT_CLAHE"), vibrance ("EFFECT_VIBRANCE") and split toning ("EFFECT_SPLIT_TONING"),
// and the artistic ones of ArtisticLayerEffects.h and the face and drawing ones of
// FaceLayerEffects.h and DrawingLayerEffects.h.
void RegisterToneLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
