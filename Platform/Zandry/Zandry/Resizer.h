#pragma once

#include "Trivane/IEffectFactory.h"
#include "Trivane/IOneInputEffectVideo.h"

namespace Kelvor::Proc {

// The resizer: scales every plane of a packed or planar frame (subsampled chroma included) to the target size of SettingsResizer
// (area averaging when shrinking, bilinear when growing). A shrink by four or more averages whole
// blocks first, which is several times faster and within a grey level or two of a plain area average.
SP<IOneInputEffectVideo> CreateResizer(SP<IEffectFactory const> const& factory,
                                       SP<IFactoryDataVideo const> const& frames);

} // namespace Kelvor::Proc
