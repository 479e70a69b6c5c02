#pragma once

#include "Trivane/IFactoryDataVideo.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Kelvor::Proc {

// A new frame in `target` with the pixels of `source`. Alpha that the target cannot hold is laid over
// `pad`. Throws ProcException for a conversion into a palette format or from an unknown one.
SP<IDataVideo> ConvertPixelFormat(SP<IDataVideo const> const& source, PixFmt target, Color const& pad,
                                  IFactoryDataVideo const& frames);

// Converts `source` into `target`, a frame of the same size in another format, writing the planes of a planar
// target whose bits are set in `planes` (bit i for plane i) and every byte of a packed one. Throws ProcException
// as ConvertPixelFormat does, and for frames of different sizes.
void ConvertPixelFormatInto(IDataVideo const& source, IDataVideo& target, Color const& pad, unsigned planes = ~0u);

// The colours of one row of pixels, a byte array per channel.
struct ColourRow {
    std::uint8_t* r;
    std::uint8_t* g;
    std::uint8_t* b;
    int width;
};

// A colour change that keeps the luma, row by row: writes into `target` (a frame of the same size) what these
// steps give, without a frame between them: `source` converted into its colours; the luma of those as a
// conversion into 4:4:4 YUV (format 5) writes it; `change` applied to the colours of each row; the chroma of the
// changed colours as that conversion writes it; the 4:4:4 pixel of the luma and that chroma converted into the
// target's format. Neither frame may hold alpha or a palette; ProcException otherwise, and for frames of different
// sizes.
void ChangeColoursKeepingLumaInto(IDataVideo const& source, IDataVideo& target,
                                  std::function<void(ColourRow const&)> const& change);

// Converts `source` into `target` (a frame of the same size) as ConvertPixelFormatInto does, with `change` applied to
// the colours of each row between reading and writing it. Neither frame may hold alpha or a palette; ProcException
// otherwise, and for frames of different sizes.
void ConvertChangingColoursInto(IDataVideo const& source, IDataVideo& target,
                                std::function<void(ColourRow const&)> const& change);

// The format of `formats` (not empty) that the colour-space converter turns a frame in `source` into: the first
// listed format that keeps the frame's alpha (when asked to) or, for a frame without alpha, the first listed
// format without one, a colour frame going to a colour format; else the first of the list. (A frame already in
// a listed format is left as it is.)
PixFmt ConversionTarget(std::vector<std::int32_t> const& formats, bool keepAlpha, PixFmt source);

// The colour of one pixel of any known format.
Color GetPixel(SP<IDataVideo const> const& frame, int x, int y);

} // namespace Kelvor::Proc
