#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers the outside effects that segmentation, matting and background and edge removal build on: grey
// conversion, morphology, the guided filter, the midtone equaliser and the OpenCV segmentation.
void RegisterSegmentationLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
