#pragma once

#include "Trivane/IEffectFactory.h"

namespace Kelvor::Proc::GridGraph {

// The graph-cut implementation of the segmentation (method 2): a two-input effect on the photo and the stroke map
// that leaves a label map in the first frame.
SP<ITwoInputEffectVideo> CreateGridGraphImpl(SP<IEffectFactory const> const& factory,
                                             SP<IFactoryDataVideo const> const& frameFactory);

} // namespace Kelvor::Proc::GridGraph
