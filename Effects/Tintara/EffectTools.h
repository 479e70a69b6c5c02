#pragma once

#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/EffectException.h"
#include "Trivane/IDataVideo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Proc {

using ByteTable = std::array<std::uint8_t, 256>;

// The description of a known pixel format; EffectException for an unknown one.
inline PixFmtDescription const& DescribeFormat(PixFmt format)
{
    auto const* d = PixFmtDescription::Find(format);
    if (!d)
        VELMORA_THROW(EffectException, "Unknown pixel format " + std::to_string(format));
    return *d;
}

// Rounds half away from zero; values beyond the int range are held to it and NaN gives 0.
inline int RoundHalfAway(double value)
{
    if (std::isnan(value))
        return 0;
    double const rounded = value >= 0 ? value + 0.5 : value - 0.5;
    return static_cast<int>(
        std::clamp(rounded, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// The size of a working copy of a frame: its own when neither side exceeds `limit`, else scaled so that the
// longer side is `limit`; each side at least 1.
inline std::pair<int, int> WorkingSize(Conf::FrameInfo const& info, int limit)
{
    double const scale = std::min(1.0, double(limit) / std::max(info.width, info.height));
    return {std::max(1, RoundHalfAway(info.width * scale)), std::max(1, RoundHalfAway(info.height * scale))};
}

inline PixFmt ToPixFmt(int format)
{
    return static_cast<PixFmt>(format);
}

// Doubles become bytes by rounding half away from zero and clamping to 0..255.
inline std::uint8_t RoundToByte(double value)
{
    double const r = std::round(value);
    return static_cast<std::uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
}

inline std::uint8_t ClampToByte(long long value)
{
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

inline ByteTable IdentityTable()
{
    ByteTable table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<std::uint8_t>(i);
    return table;
}

// target[k] = t[target[k]]: t acts on the result of the tables composed before it.
inline void Compose(ByteTable& target, ByteTable const& t)
{
    for (auto& entry : target)
        entry = t[entry];
}

// Applies one table to every byte of a plane into another plane of the same size.
// Eight bytes are gathered into a local array and stored at once, so that no store can be taken for a write
// into the source or the table.
inline void MapPlane(PlaneConst const& source, Plane const& target, ByteTable const& table)
{
    std::uint8_t const* const m = table.data();
    for (int y = 0; y < source.rows; ++y) {
        auto const* s = source.data + y * source.stride;
        auto* t = target.data + y * target.stride;
        int x = 0;
        for (; x + 8 <= source.rowBytes; x += 8) {
            std::uint8_t in[8];
            std::memcpy(in, s + x, 8);
            std::uint8_t const out[8] = {m[in[0]], m[in[1]], m[in[2]], m[in[3]],
                                         m[in[4]], m[in[5]], m[in[6]], m[in[7]]};
            std::memcpy(t + x, out, 8);
        }
        for (; x < source.rowBytes; ++x)
            t[x] = m[s[x]];
    }
}

// Writes a colour into palette entry `index` of a palette plane as blue, green, red, alpha.
inline void WritePaletteEntry(Plane const& palette, int index, Color const& color)
{
    std::uint8_t* entry = palette.data + 4 * index;
    entry[0] = color.b;
    entry[1] = color.g;
    entry[2] = color.r;
    entry[3] = color.a;
}

// Copies the planes past the format's own (attached alpha masks) from one frame to another.
inline void CopyExtraPlanes(IDataVideo const& source, IDataVideo& target)
{
    auto const& d = DescribeFormat(source.GetPixelFormat());
    for (std::size_t i = static_cast<std::size_t>(d.planeCount); i < source.GetPlaneCount(); ++i)
        target.SetExtraPlane(i, source.GetPlane(i));
}

} // namespace Kelvor::Proc
