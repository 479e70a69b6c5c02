#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers the image read effects under "EFFECT_VIDEO_IO": ImplNames::DEFAULT (every format the
// codec factory decodes, from a file or a blob) and ImplPhotoNames::RAW (camera RAW through libraw).
void RegisterVideoIOEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
