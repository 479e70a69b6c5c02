#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the generic effects that the tiling, blur and warp effects of the
// plug-ins build on: the pad and the smart blur.
void RegisterFrameLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
