#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the generic effects that the tiling effects of the
// plug-ins build on: the pad.
void RegisterTilingLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
