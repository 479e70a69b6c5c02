#pragma once

// One byte table per colour byte of packed pixels of three or four bytes, applied row by row.

#include "Trivane/Plane.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kelvor::Proc {

// target byte k of every pixel = table k [source byte k] for k = 0, 1, 2; a fourth byte is copied. The bytes
// are gathered into local arrays and stored at once, so that no store can be taken for a write into the
// source or the tables.
inline void ApplyChannelTables(PlaneConst const& source, Plane const& target, int pixelSize,
                               std::array<std::uint8_t, 256> const& table0, std::array<std::uint8_t, 256> const& table1,
                               std::array<std::uint8_t, 256> const& table2)
{
    std::uint8_t const* const t[3] = {table0.data(), table1.data(), table2.data()};
    int const pixels = source.rowBytes / pixelSize;
    for (int y = 0; y < source.rows; ++y) {
        auto const* s = source.data + y * source.stride;
        auto* d = target.data + y * target.stride;
        int x = 0;
        if (pixelSize == 4) {
            for (; x < pixels; ++x) {
                std::uint8_t const* p = s + 4 * x;
                std::uint8_t const out[4] = {t[0][p[0]], t[1][p[1]], t[2][p[2]], p[3]};
                std::memcpy(d + 4 * x, out, 4);
            }
            continue;
        }
        for (; x + 4 <= pixels; x += 4) {
            std::uint8_t in[12];
            std::memcpy(in, s + 3 * x, 12);
            std::uint8_t const out[12] = {t[0][in[0]], t[1][in[1]], t[2][in[2]],  t[0][in[3]],
                                          t[1][in[4]], t[2][in[5]], t[0][in[6]],  t[1][in[7]],
                                          t[2][in[8]], t[0][in[9]], t[1][in[10]], t[2][in[11]]};
            std::memcpy(d + 3 * x, out, 12);
        }
        for (; x < pixels; ++x)
            for (int k = 0; k < 3; ++k)
                d[3 * x + k] = t[k][s[3 * x + k]];
    }
}

// row[i] = table[row[i]] for n bytes, eight gathered into a local array and stored at once.
inline void MapRow(std::uint8_t* row, int n, std::array<std::uint8_t, 256> const& table)
{
    std::uint8_t const* const t = table.data();
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        std::uint8_t in[8];
        std::memcpy(in, row + x, 8);
        std::uint8_t const out[8] = {t[in[0]], t[in[1]], t[in[2]], t[in[3]], t[in[4]], t[in[5]], t[in[6]], t[in[7]]};
        std::memcpy(row + x, out, 8);
    }
    for (; x < n; ++x)
        row[x] = t[row[x]];
}

// row[i] = row[i] + shift held to 0..255 for n bytes, sixteen at a time where the processor has SSE2.
inline void AddSaturated(std::uint8_t* row, int n, long long shift)
{
    int const s = static_cast<int>(shift < -255 ? -255 : shift > 255 ? 255 : shift);
    int x = 0;
#if defined(__SSE2__)
    __m128i const amount = _mm_set1_epi8(static_cast<char>(static_cast<std::uint8_t>(s < 0 ? -s : s)));
    for (; x + 16 <= n; x += 16) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(row + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                         s < 0 ? _mm_subs_epu8(v, amount) : _mm_adds_epu8(v, amount));
    }
#endif
    for (; x < n; ++x) {
        int const v = row[x] + s;
        row[x] = static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
}

} // namespace Kelvor::Proc
