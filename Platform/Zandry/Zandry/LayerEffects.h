#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the generic effects that the effect plug-ins build on: image
// blender, blur, colour balance, alpha extractor, extra-alpha extractor, alpha inserter and posterize.
void RegisterLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
