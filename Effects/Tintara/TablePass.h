#pragma once

// Steps that only map every byte of a frame through a table of their own, taken as one table pass: the
// tables are read off the steps' result on a frame that holds every byte value.

#include "Tintara/EffectTools.h"

#include "Trivane/IFactoryDataVideo.h"
#include "Zandry/ChannelTables.h"

#include <functional>
#include <vector>

namespace Kelvor::Proc {

// Per-byte tables of a frame format: one for each byte of a packed pixel of three bytes, or one for each
// plane of a planar format; empty for other formats.
struct FormatTables {
    std::vector<ByteTable> tables;
    bool packed = false;
};

// A frame of `format` holding every byte value in every byte of its pixels (packed formats of three bytes)
// or of its planes (planar formats without alpha); null for other formats.
inline SP<IDataVideo> Ramp(IFactoryDataVideo const& frames, PixFmt format)
{
    auto const& d = DescribeFormat(format);
    bool const packed = !d.isPlanarYuv && !d.hasPalette && d.planeCount == 1 && d.bytesPerPixel[0] == 3;
    if (!packed && !(d.isPlanarYuv && !d.hasAlpha))
        return {};
    Conf::FrameInfo info;
    info.width = packed ? 256u : 256u << d.log2ChromaW;
    info.height = packed ? 1u : 1u << d.log2ChromaH;
    auto ramp = frames.CreateFrameUnfilled(format, info);
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i) {
        auto plane = ramp->GetPlane(i);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                plane.data[y * plane.stride + x] = static_cast<std::uint8_t>(packed ? x / 3 : x);
    }
    return ramp;
}

// The tables that `steps` (effects that map each byte of a frame of `format` through a table of its own) give,
// read off their result on the ramp of the format; empty when the format has no ramp or the steps change it.
inline FormatTables TablesOf(IFactoryDataVideo const& frames, PixFmt format,
                             std::function<SP<IDataVideo>(SP<IDataVideo>)> const& steps)
{
    FormatTables found;
    SP<IDataVideo> const ramp = Ramp(frames, format);
    if (!ramp)
        return found;
    SP<IDataVideo const> const out = steps(ramp);
    auto const& d = DescribeFormat(format);
    if (out->GetPixelFormat() != format || out->GetFrameInfo().width != ramp->GetFrameInfo().width)
        return found;
    found.packed = !d.isPlanarYuv;
    std::size_t const count = found.packed ? 3 : static_cast<std::size_t>(d.planeCount);
    found.tables.assign(count, ByteTable{});
    for (std::size_t k = 0; k < count; ++k) {
        auto const plane = out->GetPlane(found.packed ? 0 : k);
        for (int v = 0; v < 256; ++v)
            found.tables[k][static_cast<std::size_t>(v)] = plane.data[found.packed ? 3 * v + static_cast<int>(k) : v];
    }
    return found;
}

// A new frame of the frame's format and size, each byte mapped through its table.
inline SP<IDataVideo> Mapped(IFactoryDataVideo const& frames, SP<IDataVideo const> const& frame,
                             FormatTables const& found)
{
    auto out = frames.CreateFrameUnfilled(frame->GetPixelFormat(), frame->GetFrameInfo());
    if (found.packed)
        ApplyChannelTables(frame->GetPlane(0), out->GetPlane(0), 3, found.tables[0], found.tables[1], found.tables[2]);
    else
        for (std::size_t k = 0; k < found.tables.size(); ++k)
            MapPlane(frame->GetPlane(k), out->GetPlane(k), found.tables[k]);
    return out;
}

} // namespace Kelvor::Proc
