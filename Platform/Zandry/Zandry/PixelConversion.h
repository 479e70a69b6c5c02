#pragma once

#include "Trivane/IFactoryDataVideo.h"

namespace Kelvor::Proc {

// A new frame in `target` with the pixels of `source`. Alpha that the target cannot hold is laid over
// `pad`. Throws ProcException for a conversion into a palette format or from an unknown one.
SP<IDataVideo> ConvertPixelFormat(SP<IDataVideo const> const& source, PixFmt target, Color const& pad,
                                  IFactoryDataVideo const& frames);

// The colour of one pixel of any known format.
Color GetPixel(SP<IDataVideo const> const& frame, int x, int y);

} // namespace Kelvor::Proc
