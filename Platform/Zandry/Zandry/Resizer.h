#pragma once

#include "Trivane/IEffectFactory.h"
#include "Trivane/IOneInputEffectVideo.h"

namespace Kelvor::Proc {

// The resizer: scales every plane of a packed or planar frame (subsampled chroma included) to the target size of SettingsResizer
// (area averaging when shrinking, bilinear when growing).
SP<IOneInputEffectVideo> CreateResizer(SP<IEffectFactory const> const& factory,
                                       SP<IFactoryDataVideo const> const& frames);

} // namespace Kelvor::Proc
