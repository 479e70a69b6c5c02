#pragma once

#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/DataVideoTools.h"
#include "Trivane/IDataVideo.h"

#include <cstddef>

namespace Kelvor::Proc {

// Effects whose steps work on each pixel (or chroma block) alone run them a strip of rows at a time, each strip
// staying in the processor's cache, with the result of the steps on the whole frame.
constexpr int STRIP_ROWS = 32;

// A view of rows [top, top + rows) of a frame.
inline SP<IDataVideo> RowsOf(SP<IDataVideo> const& frame, int top, int rows)
{
    SP<IDataVideo> view = frame->Clone(IDataVideo::CloneShared);
    view->SetRegion(0, top, static_cast<int>(frame->GetFrameInfo().width), rows);
    return view;
}

// Whether strips of the frame can stand for it: a known format whose chroma rows the strips do not split,
// and no extra planes (which the whole-frame steps may hand on).
inline bool SuitsStrips(IDataVideo const& frame)
{
    auto const* d = PixFmtDescription::Find(frame.GetPixelFormat());
    auto const info = frame.GetFrameInfo();
    return d && info.width > 0 && info.height > 0 && STRIP_ROWS % (1 << d->log2ChromaH) == 0 &&
           frame.GetPlaneCount() == static_cast<std::size_t>(d->planeCount);
}

// Copies the planes of `target` from `source`, a frame of the same format and size (extra planes of `source`
// beyond those of `target` stay behind).
inline void CopyFrameInto(IDataVideo const& source, IDataVideo& target)
{
    for (std::size_t i = 0; i < target.GetPlaneCount(); ++i)
        CopyPlane(source.GetPlane(i), target.GetPlane(i));
}

} // namespace Kelvor::Proc
