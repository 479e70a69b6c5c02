#include "Zandry/PixelConversion.h"
#include "Zandry/PlaneMat.h"

#include "Trivane/ProcException.h"

#include "Fenwarp/PixFmtDescription.h"
#include "Velmora/Interruption.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#include <tmmintrin.h>
#endif

namespace Kelvor::Proc {
namespace {

using PlaneMat::Describe;

// Rounds half away from zero and clamps to 0..255.
inline std::uint8_t Clamp(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 254.5)
        return 255;
    return static_cast<std::uint8_t>(static_cast<int>(value + 0.5));
}

// The products of the BT.601 conversions, one table per term, for the double formulas that decide the sums
// exactly halfway between two bytes; sums are formed in the same order as the formulas.
struct Tables {
    std::array<double, 256> c{}, rv{}, gu{}, gv{}, bu{};
    std::array<double, 256> yr{}, yg{}, yb{}, ur{}, ug{}, ub{}, vr{}, vg{}, vb{};
    std::array<double, 256> lr{}, lg{}, lb{};

    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            c[i] = 1.164 * (i - 16);
            rv[i] = 1.596 * (i - 128);
            gu[i] = 0.392 * (i - 128);
            gv[i] = 0.813 * (i - 128);
            bu[i] = 2.017 * (i - 128);
            yr[i] = 0.257 * i;
            yg[i] = 0.504 * i;
            yb[i] = 0.098 * i;
            ur[i] = 0.148 * i;
            ug[i] = 0.291 * i;
            ub[i] = 0.439 * i;
            vr[i] = 0.439 * i;
            vg[i] = 0.368 * i;
            vb[i] = 0.071 * i;
            lr[i] = 0.299 * i;
            lg[i] = 0.587 * i;
            lb[i] = 0.114 * i;
        }
    }
};

Tables const& Bt601()
{
    static Tables const tables;
    return tables;
}

// The byte of thousandths rounded half away from zero and clamped; -1 for an exact half.
inline int RoundThousandths(int thousandths)
{
    if (thousandths <= 0)
        return 0;
    int const whole = thousandths / 1000;
    int const rest = thousandths % 1000;
    if (rest == 500)
        return -1;
    int const rounded = rest > 500 ? whole + 1 : whole;
    return rounded > 255 ? 255 : rounded;
}

// An integer sum in thousandths, c + w0 * a0 + w1 * a1 + w2 * a2, with |weights| below 32768.
struct Weights {
    int w0, w1, w2, c;
};

#if defined(__SSE2__)
// Eight rounded thousandths of s = c + x0 w0 + x1 w1 + x2 w2 as words, from the 16-bit pairs (x0, x1) and (x2, 0)
// of two groups of four; `c500` is c + 500. The word t is all ones where s may lie exactly halfway between two
// bytes (or lies beyond the bytes and was held to 255), for the caller to decide.
inline __m128i Quotients(__m128i const* p01, __m128i const* p2, __m128i w01, __m128i w2, __m128i c500, __m128i& t)
{
    // The rounded quotient of s > 0 is floor((s + 500) / 1000) = floor(floor((s + 500) / 8) / 125). The inner
    // quotient, held to 0..32000 (which keeps every byte: 32000 / 125 = 256 saturates to 255), fits a word, and
    // (y * 33555) >> 22 is floor(y / 125) for every y below 59074.
    __m128i x[2], y[2], rest[2];
    for (int k = 0; k < 2; ++k) {
        x[k] = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(p01[k], w01), _mm_madd_epi16(p2[k], w2)), c500);
        y[k] = _mm_srai_epi32(x[k], 3);
        rest[k] = _mm_and_si128(x[k], _mm_set1_epi32(7));
    }
    __m128i const words =
        _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(y[0], y[1]), _mm_setzero_si128()), _mm_set1_epi16(32000));
    __m128i const q = _mm_srli_epi16(_mm_mulhi_epu16(words, _mm_set1_epi16(static_cast<short>(33555))), 6);
    // An exact half has s + 500 = 1000 q: a multiple of 8 whose eighth is 125 q.
    t = _mm_and_si128(_mm_cmpeq_epi16(words, _mm_mullo_epi16(q, _mm_set1_epi16(125))),
                      _mm_cmpeq_epi16(_mm_packs_epi32(rest[0], rest[1]), _mm_setzero_si128()));
    return q;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define ZANDRY_AVX2 1

bool HasAvx2()
{
    static bool const has = __builtin_cpu_supports("avx2");
    return has;
}

// Quotients on sixteen words at once. The 256-bit unpacks and packs work within each 128-bit half, so the
// packs put back the order the unpacks took apart, as in the 128-bit kernel.
// With `Pair`, the sums have two terms and p2 is not read; with `Folded`, p2 brings the constant in as well.
//
// The rounded quotient of s > 0 is floor(x / 1000) with x = s + 500, and floor(x / 1000) = floor(y / 125) with
// y = floor(x / 8). The eighths, held to 2..31999 (which keeps every byte: below 2, the byte is 0 and no sum is
// halfway; from 31875 on, it is 255 and only 31875 may be halfway), fit unsigned words, and with m the high word
// of 2 y * 33555, m = 128 floor(y / 125) + e where e < 128, and e = 0 exactly when 125 divides y. So q = m >> 7,
// and the word t is all ones where 125 divides y: every x a multiple of 1000 (s exactly halfway between two
// bytes) is among them, and the caller decides them all, the few that are not halfway alike.
template <bool Pair, bool Folded>
__attribute__((target("avx2"))) inline __m256i Quotients256(__m256i const* p01, __m256i const* p2, __m256i w01,
                                                            __m256i w2, __m256i c500, __m256i& t)
{
    __m256i y[2];
    for (int k = 0; k < 2; ++k) {
        __m256i sum = _mm256_madd_epi16(p01[k], w01);
        if (!Pair)
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(p2[k], w2));
        if (Pair || !Folded)
            sum = _mm256_add_epi32(sum, c500);
        y[k] = _mm256_srai_epi32(sum, 3);
    }
    __m256i const words = _mm256_min_epu16(_mm256_max_epu16(_mm256_packus_epi32(y[0], y[1]), _mm256_set1_epi16(2)),
                                           _mm256_set1_epi16(31999));
    __m256i const m = _mm256_mulhi_epu16(_mm256_add_epi16(words, words), _mm256_set1_epi16(static_cast<short>(33555)));
    t = _mm256_cmpeq_epi16(_mm256_and_si256(m, _mm256_set1_epi16(127)), _mm256_setzero_si256());
    return _mm256_srli_epi16(m, 7);
}

// c + 500 as a product f * w of a small factor and a word, so that a third term's multiply-add brings it in as
// the pair (a2, f) against (w2, w); false where no such factor is found.
inline bool ConstantAsPair(int c500, int& factor, int& word)
{
    for (int f = 1; f <= 64; ++f)
        if (c500 % f == 0 && c500 / f >= -32768 && c500 / f <= 32767) {
            factor = f;
            word = c500 / f;
            return true;
        }
    return false;
}

// SumRow's kernel on 32 bytes a step, for rows of at least 32 bytes, where the processor has 256-bit integer
// vectors; the results are those of the 128-bit kernel. With `Pair`, the weight of a2 is 0 and a2 is not read.
template <bool Pair, bool Folded, class Tie>
__attribute__((target("avx2"))) void SumRowAvx2(Weights const& k, std::uint8_t const* a0, std::uint8_t const* a1,
                                                std::uint8_t const* a2, int n, std::uint8_t* out, Tie& tie,
                                                int factor = 0, int word = 0)
{
    __m256i const zero = _mm256_setzero_si256();
    __m256i const w01 = _mm256_set1_epi32(
        static_cast<int>((static_cast<std::uint32_t>(k.w1) << 16) | (static_cast<std::uint32_t>(k.w0) & 0xffffu)));
    __m256i const w2 = _mm256_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(Folded ? word : 0) << 16) |
                                                          (static_cast<std::uint32_t>(k.w2) & 0xffffu)));
    __m256i const c500 = _mm256_set1_epi32(k.c + 500);
    // The second word of each pair of the third term: the constant's factor, or 0.
    __m256i const second = Folded ? _mm256_set1_epi8(static_cast<char>(factor)) : zero;
    // The last block overlaps the one before it when the row is not a multiple of 32 wide.
    for (int next = 0; next < n; next += 32) {
        int const x = std::min(next, n - 32);
        __m256i const v0 = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(a0 + x));
        __m256i const v1 = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(a1 + x));
        // The bytes of a0 and a1 interleaved, then widened: the word pairs (a0, a1) of four pixels at a time.
        __m256i const lo = _mm256_unpacklo_epi8(v0, v1);
        __m256i const hi = _mm256_unpackhi_epi8(v0, v1);
        __m256i const lo01[2] = {_mm256_unpacklo_epi8(lo, zero), _mm256_unpackhi_epi8(lo, zero)};
        __m256i const hi01[2] = {_mm256_unpacklo_epi8(hi, zero), _mm256_unpackhi_epi8(hi, zero)};
        __m256i lo2[2] = {zero, zero}, hi2[2] = {zero, zero};
        if (!Pair) {
            __m256i const v2 = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(a2 + x));
            __m256i const l2 = _mm256_unpacklo_epi8(v2, second);
            __m256i const h2 = _mm256_unpackhi_epi8(v2, second);
            lo2[0] = _mm256_unpacklo_epi8(l2, zero);
            lo2[1] = _mm256_unpackhi_epi8(l2, zero);
            hi2[0] = _mm256_unpacklo_epi8(h2, zero);
            hi2[1] = _mm256_unpackhi_epi8(h2, zero);
        }
        __m256i t[2];
        __m256i const qlo = Quotients256<Pair, Folded>(lo01, lo2, w01, w2, c500, t[0]);
        __m256i const qhi = Quotients256<Pair, Folded>(hi01, hi2, w01, w2, c500, t[1]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(qlo, qhi));
        auto ties = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(t[0], t[1])));
        while (ties) {
            int const i = __builtin_ctz(ties);
            out[x + i] = tie(x + i);
            ties &= ties - 1;
        }
    }
}
#endif

// out[i] = the rounded thousandths of the weighted sum of a0[i], a1[i], a2[i]; a sum exactly halfway between
// two bytes takes tie(i), the double formula whose rounding error decides such a tie.
template <class Tie>
void SumRow(Weights const& k, std::uint8_t const* a0, std::uint8_t const* a1, std::uint8_t const* a2, int n,
            std::uint8_t* out, Tie tie)
{
    auto const scalar = [&](int i) {
        int const r = RoundThousandths(k.c + k.w0 * a0[i] + k.w1 * a1[i] + k.w2 * a2[i]);
        out[i] = r >= 0 ? static_cast<std::uint8_t>(r) : tie(i);
    };
#if defined(ZANDRY_AVX2)
    if (n >= 32 && HasAvx2()) {
        // A sum of two terms (a weight of 0, as red and blue from the luma and one chroma) reads two rows.
        int factor = 0, word = 0;
        if (k.w2 == 0)
            SumRowAvx2<true, false>(k, a0, a1, a2, n, out, tie);
        else if (k.w1 == 0)
            SumRowAvx2<true, false>(Weights{k.w0, k.w2, 0, k.c}, a0, a2, a1, n, out, tie);
        else if (ConstantAsPair(k.c + 500, factor, word))
            SumRowAvx2<false, true>(k, a0, a1, a2, n, out, tie, factor, word);
        else
            SumRowAvx2<false, false>(k, a0, a1, a2, n, out, tie);
        return;
    }
#endif
#if defined(__SSE2__)
    if (n >= 16) {
        __m128i const zero = _mm_setzero_si128();
        __m128i const w01 = _mm_set1_epi32(
            static_cast<int>((static_cast<std::uint32_t>(k.w1) << 16) | (static_cast<std::uint32_t>(k.w0) & 0xffffu)));
        __m128i const w2 = _mm_set1_epi32(k.w2 & 0xffff);
        __m128i const c500 = _mm_set1_epi32(k.c + 500);
        // The last block overlaps the one before it when the row is not a multiple of 16 wide.
        for (int next = 0; next < n; next += 16) {
            int const x = std::min(next, n - 16);
            __m128i const v0 = _mm_loadu_si128(reinterpret_cast<__m128i const*>(a0 + x));
            __m128i const v1 = _mm_loadu_si128(reinterpret_cast<__m128i const*>(a1 + x));
            __m128i const v2 = _mm_loadu_si128(reinterpret_cast<__m128i const*>(a2 + x));
            __m128i const x0[2] = {_mm_unpacklo_epi8(v0, zero), _mm_unpackhi_epi8(v0, zero)};
            __m128i const x1[2] = {_mm_unpacklo_epi8(v1, zero), _mm_unpackhi_epi8(v1, zero)};
            __m128i const x2[2] = {_mm_unpacklo_epi8(v2, zero), _mm_unpackhi_epi8(v2, zero)};
            __m128i const lo01[2] = {_mm_unpacklo_epi16(x0[0], x1[0]), _mm_unpackhi_epi16(x0[0], x1[0])};
            __m128i const lo2[2] = {_mm_unpacklo_epi16(x2[0], zero), _mm_unpackhi_epi16(x2[0], zero)};
            __m128i const hi01[2] = {_mm_unpacklo_epi16(x0[1], x1[1]), _mm_unpackhi_epi16(x0[1], x1[1])};
            __m128i const hi2[2] = {_mm_unpacklo_epi16(x2[1], zero), _mm_unpackhi_epi16(x2[1], zero)};
            __m128i t[2];
            __m128i const qlo = Quotients(lo01, lo2, w01, w2, c500, t[0]);
            __m128i const qhi = Quotients(hi01, hi2, w01, w2, c500, t[1]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(qlo, qhi));
            unsigned ties = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(t[0], t[1])));
            while (ties) {
                int const i = __builtin_ctz(ties);
                out[x + i] = tie(x + i);
                ties &= ties - 1;
            }
        }
        return;
    }
#endif
    for (int i = 0; i < n; ++i)
        scalar(i);
}

// One row of a frame as separate red, green, blue and alpha bytes, with room for full-width chroma.
struct Row {
    explicit Row(int width)
        : r(static_cast<std::size_t>(width)), g(r.size()), b(r.size()), a(r.size()), u(r.size()), v(r.size())
    {}
    int Width() const { return static_cast<int>(r.size()); }
    std::vector<std::uint8_t> r, g, b, a, u, v;
};

#if defined(__x86_64__) && defined(__GNUC__)
#define ZANDRY_SSSE3 1
// Three-byte pixels are split and joined with byte shuffles where the processor has them (every x86-64 one of
// the last fifteen years); the word kernels below stay for the others.
bool HasSsse3()
{
    static bool const has = __builtin_cpu_supports("ssse3");
    return has;
}

// The shuffle that moves the byte at `offset` of each of the pixels 3 i + offset lying in the 16-byte block
// `block` of 48 packed bytes into lane i, and the one that moves lane i of a channel back there.
__m128i SplitMask(int offset, int block)
{
    alignas(16) std::int8_t lanes[16];
    for (int i = 0; i < 16; ++i) {
        int const at = 3 * i + offset - 16 * block;
        lanes[i] = static_cast<std::int8_t>(at >= 0 && at < 16 ? at : -128);
    }
    return _mm_load_si128(reinterpret_cast<__m128i const*>(lanes));
}

__m128i JoinMask(int offset, int block)
{
    alignas(16) std::int8_t lanes[16];
    for (int j = 0; j < 16; ++j) {
        int const at = 16 * block + j;
        lanes[j] = static_cast<std::int8_t>(at % 3 == offset ? at / 3 : -128);
    }
    return _mm_load_si128(reinterpret_cast<__m128i const*>(lanes));
}

// Sixteen pixels a step; returns how many pixels were done.
__attribute__((target("ssse3"))) int Split3Ssse3(std::uint8_t const* p, int const* offsets, int n,
                                                 std::uint8_t* const* channels)
{
    __m128i masks[3][3];
    for (int c = 0; c < 3; ++c)
        for (int block = 0; block < 3; ++block)
            masks[c][block] = SplitMask(offsets[c], block);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m128i const v[3] = {_mm_loadu_si128(reinterpret_cast<__m128i const*>(p + 3 * x)),
                              _mm_loadu_si128(reinterpret_cast<__m128i const*>(p + 3 * x + 16)),
                              _mm_loadu_si128(reinterpret_cast<__m128i const*>(p + 3 * x + 32))};
        for (int c = 0; c < 3; ++c)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(channels[c] + x),
                             _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v[0], masks[c][0]),
                                                       _mm_shuffle_epi8(v[1], masks[c][1])),
                                          _mm_shuffle_epi8(v[2], masks[c][2])));
    }
    return x;
}

__attribute__((target("ssse3"))) int Join3Ssse3(std::uint8_t* p, int const* offsets, int n,
                                                std::uint8_t const* const* channels)
{
    __m128i masks[3][3];
    for (int c = 0; c < 3; ++c)
        for (int block = 0; block < 3; ++block)
            masks[c][block] = JoinMask(offsets[c], block);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m128i const v[3] = {_mm_loadu_si128(reinterpret_cast<__m128i const*>(channels[0] + x)),
                              _mm_loadu_si128(reinterpret_cast<__m128i const*>(channels[1] + x)),
                              _mm_loadu_si128(reinterpret_cast<__m128i const*>(channels[2] + x))};
        for (int block = 0; block < 3; ++block)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 3 * x + 16 * block),
                             _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v[0], masks[0][block]),
                                                       _mm_shuffle_epi8(v[1], masks[1][block])),
                                          _mm_shuffle_epi8(v[2], masks[2][block])));
    }
    return x;
}
#endif

// The channels at offsets ri, gi, bi of packed pixels of Bpp bytes, into separate rows and back.
template <int Bpp>
void Split(std::uint8_t const* p, int ri, int gi, int bi, int n, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b)
{
    int x = 0;
#if defined(ZANDRY_SSSE3)
    if (Bpp == 3 && HasSsse3()) {
        int const offsets[3] = {ri, gi, bi};
        std::uint8_t* const channels[3] = {r, g, b};
        x = Split3Ssse3(p, offsets, n, channels);
    }
#endif
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Eight pixels gathered into words and stored at once: far fewer stores than one a byte.
    for (; x + 8 <= n; x += 8) {
        std::uint64_t rw = 0, gw = 0, bw = 0;
        auto const* q = p + Bpp * x;
        for (int k = 0; k < 8; ++k) {
            rw |= static_cast<std::uint64_t>(q[Bpp * k + ri]) << (8 * k);
            gw |= static_cast<std::uint64_t>(q[Bpp * k + gi]) << (8 * k);
            bw |= static_cast<std::uint64_t>(q[Bpp * k + bi]) << (8 * k);
        }
        std::memcpy(r + x, &rw, 8);
        std::memcpy(g + x, &gw, 8);
        std::memcpy(b + x, &bw, 8);
    }
#endif
    for (; x < n; ++x) {
        r[x] = p[Bpp * x + ri];
        g[x] = p[Bpp * x + gi];
        b[x] = p[Bpp * x + bi];
    }
}

template <int Bpp>
void Join(std::uint8_t* p, int ri, int gi, int bi, int n, std::uint8_t const* r, std::uint8_t const* g,
          std::uint8_t const* b)
{
    int x = 0;
#if defined(ZANDRY_SSSE3)
    if (Bpp == 3 && HasSsse3()) {
        int const offsets[3] = {ri, gi, bi};
        std::uint8_t const* const channels[3] = {r, g, b};
        x = Join3Ssse3(p, offsets, n, channels);
    }
#endif
    for (; x < n; ++x) {
        p[Bpp * x + ri] = r[x];
        p[Bpp * x + gi] = g[x];
        p[Bpp * x + bi] = b[x];
    }
}

// The red, green and blue of n pixels of luma and full-width chroma.
void Colours(std::uint8_t const* luma, std::uint8_t const* u, std::uint8_t const* v, int n, std::uint8_t* r,
             std::uint8_t* g, std::uint8_t* b)
{
    auto const& t = Bt601();
    SumRow({1164, 0, 1596, -222912}, luma, u, v, n, r, [&](int x) { return Clamp(t.c[luma[x]] + t.rv[v[x]]); });
    SumRow({1164, -392, -813, 135616}, luma, u, v, n, g,
           [&](int x) { return Clamp(t.c[luma[x]] - t.gu[u[x]] - t.gv[v[x]]); });
    SumRow({1164, 2017, 0, -276800}, luma, u, v, n, b, [&](int x) { return Clamp(t.c[luma[x]] + t.bu[u[x]]); });
}

// The luma of n pixels of red, green and blue.
void Luma(std::uint8_t const* r, std::uint8_t const* g, std::uint8_t const* b, int n, std::uint8_t* out)
{
    auto const& t = Bt601();
    SumRow({257, 504, 98, 16000}, r, g, b, n, out,
           [&](int x) { return Clamp(16.0 + t.yr[r[x]] + t.yg[g[x]] + t.yb[b[x]]); });
}

// Reads row `y` of the source.
class RowReader {
public:
    // Without `alpha`, a row of a frame without alpha leaves its alpha bytes unset.
    RowReader(IDataVideo const& frame, PixFmtDescription const& d, bool alpha) : m_d(d), m_alpha(alpha)
    {
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i)
            m_planes[i] = frame.GetPlane(i);
    }

    void Read(int y, Row& row) const
    {
        int const width = row.Width();
        auto* r = row.r.data();
        auto* g = row.g.data();
        auto* b = row.b.data();
        auto* a = row.a.data();
        if (m_d.isPlanarYuv) {
            auto const* luma = m_planes[0].GetOffsetPtr(0, y);
            auto const* u = m_planes[1].GetOffsetPtr(0, y >> m_d.log2ChromaH);
            auto const* v = m_planes[2].GetOffsetPtr(0, y >> m_d.log2ChromaH);
            if (int const sw = m_d.log2ChromaW) {
                int x = 0;
#if defined(__SSE2__)
                for (; sw == 1 && x + 32 <= width; x += 32) {
                    __m128i const cu = _mm_loadu_si128(reinterpret_cast<__m128i const*>(u + x / 2));
                    __m128i const cv = _mm_loadu_si128(reinterpret_cast<__m128i const*>(v + x / 2));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(row.u.data() + x), _mm_unpacklo_epi8(cu, cu));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(row.u.data() + x + 16), _mm_unpackhi_epi8(cu, cu));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(row.v.data() + x), _mm_unpacklo_epi8(cv, cv));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(row.v.data() + x + 16), _mm_unpackhi_epi8(cv, cv));
                }
#endif
                for (; x < width; ++x) {
                    row.u[x] = u[x >> sw];
                    row.v[x] = v[x >> sw];
                }
                u = row.u.data();
                v = row.v.data();
            }
            Colours(luma, u, v, width, r, g, b);
            if (m_d.hasAlpha)
                std::memcpy(a, m_planes[3].GetOffsetPtr(0, y), static_cast<std::size_t>(width));
            else if (m_alpha)
                std::memset(a, 255, static_cast<std::size_t>(width));
            return;
        }
        auto const* p = m_planes[0].GetOffsetPtr(0, y);
        if (m_d.format == PIX_FMT_GRAY8) {
            std::memcpy(r, p, static_cast<std::size_t>(width));
            std::memcpy(g, p, static_cast<std::size_t>(width));
            std::memcpy(b, p, static_cast<std::size_t>(width));
            if (m_alpha)
                std::memset(a, 255, static_cast<std::size_t>(width));
            return;
        }
        if (m_d.hasPalette) {
            auto const* palette = m_planes[1].data;
            for (int x = 0; x < width; ++x) {
                auto const* entry = palette + 4 * p[x];
                r[x] = entry[2];
                g[x] = entry[1];
                b[x] = entry[0];
                a[x] = entry[3];
            }
            return;
        }
        int const bpp = m_d.bytesPerPixel[0];
        int const ri = m_d.red, gi = m_d.green, bi = m_d.blue, alpha = m_d.alpha;
        if (bpp == 3)
            Split<3>(p, ri, gi, bi, width, r, g, b);
        else if (bpp == 4)
            Split<4>(p, ri, gi, bi, width, r, g, b);
        else
            for (int x = 0; x < width; ++x, p += bpp) {
                r[x] = p[ri];
                g[x] = p[gi];
                b[x] = p[bi];
            }
        if (alpha >= 0) {
            p = m_planes[0].GetOffsetPtr(0, y) + alpha;
            for (int x = 0; x < width; ++x, p += bpp)
                a[x] = p[0];
        } else if (m_alpha) {
            std::memset(a, 255, static_cast<std::size_t>(width));
        }
    }

private:
    PixFmtDescription const& m_d;
    bool m_alpha;
    PlaneConst m_planes[4];
};

// Lays the translucent pixels of the row over `pad`, leaving them opaque.
void Over(Row& row, Color const& pad)
{
    int const width = row.Width();
    for (int x = 0; x < width; ++x) {
#if defined(__SSE2__)
        // Skips runs of sixteen opaque pixels.
        while (x + 16 <= width &&
               _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<__m128i const*>(row.a.data() + x)),
                                                _mm_set1_epi8(-1))) == 0xffff)
            x += 16;
        if (x >= width)
            break;
#endif
        if (row.a[x] == 255)
            continue;
        double const a = row.a[x] / 255.0;
        row.r[x] = Clamp(row.r[x] * a + pad.r * (1 - a));
        row.g[x] = Clamp(row.g[x] * a + pad.g * (1 - a));
        row.b[x] = Clamp(row.b[x] * a + pad.b * (1 - a));
        row.a[x] = 255;
    }
}

void WritePackedRow(Plane const& plane, PixFmtDescription const& d, int y, Row const& row)
{
    auto const& t = Bt601();
    auto* p = plane.GetOffsetPtr(0, y);
    int const width = row.Width();
    auto const* r = row.r.data();
    auto const* g = row.g.data();
    auto const* b = row.b.data();
    if (d.format == PIX_FMT_GRAY8) {
        SumRow({299, 587, 114, 0}, r, g, b, width, p,
               [&](int x) { return Clamp(t.lr[r[x]] + t.lg[g[x]] + t.lb[b[x]]); });
        return;
    }
    int const bpp = d.bytesPerPixel[0];
    int const ri = d.red, gi = d.green, bi = d.blue, alpha = d.alpha;
    if (bpp == 4 && alpha < 0)
        std::memset(p, 0, static_cast<std::size_t>(width) * 4);
    if (bpp == 3)
        Join<3>(p, ri, gi, bi, width, r, g, b);
    else if (bpp == 4)
        Join<4>(p, ri, gi, bi, width, r, g, b);
    else
        for (int x = 0; x < width; ++x, p += bpp) {
            p[ri] = r[x];
            p[gi] = g[x];
            p[bi] = b[x];
        }
    if (alpha >= 0) {
        p = plane.GetOffsetPtr(0, y) + alpha;
        for (int x = 0; x < width; ++x, p += bpp)
            p[0] = row.a[x];
    }
}

// The chroma of a row in full width, into u and v.
void Chroma(Row const& row, std::uint8_t* u, std::uint8_t* v)
{
    auto const& t = Bt601();
    auto const* r = row.r.data();
    auto const* g = row.g.data();
    auto const* b = row.b.data();
    SumRow({-148, -291, 439, 128000}, r, g, b, row.Width(), u,
           [&](int x) { return Clamp(128.0 - t.ur[r[x]] - t.ug[g[x]] + t.ub[b[x]]); });
    SumRow({439, -368, -71, 128000}, r, g, b, row.Width(), v,
           [&](int x) { return Clamp(128.0 + t.vr[r[x]] - t.vg[g[x]] - t.vb[b[x]]); });
}

#if defined(__SSE2__)
// The sixteen rounded means (sum + 2) / 4 of the 2 x 2 blocks of 32 bytes of two rows.
inline __m128i MeanOfBlocks(std::uint8_t const* top, std::uint8_t const* bottom)
{
    __m128i const low = _mm_set1_epi16(0xff);
    auto const pairs = [&](std::uint8_t const* p) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
        return _mm_add_epi16(_mm_and_si128(v, low), _mm_srli_epi16(v, 8));
    };
    __m128i const two = _mm_set1_epi16(2);
    __m128i const first = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(pairs(top), pairs(bottom)), two), 2);
    __m128i const second = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(pairs(top + 16), pairs(bottom + 16)), two), 2);
    return _mm_packus_epi16(first, second);
}
#endif

// Writes one band of rows (the rows of one chroma row) of a planar frame.
void WriteYuvBand(IDataVideo& frame, PixFmtDescription const& d, int top, std::vector<Row>& rows, int count,
                  unsigned planes)
{
    int const width = rows.front().Width();
    for (int k = 0; k < count && (planes & 1u); ++k)
        Luma(rows[k].r.data(), rows[k].g.data(), rows[k].b.data(), width, frame.GetPlane(0).GetOffsetPtr(0, top + k));
    if (d.hasAlpha && (planes & 8u)) {
        auto alpha = frame.GetPlane(3);
        for (int k = 0; k < count; ++k)
            std::memcpy(alpha.GetOffsetPtr(0, top + k), rows[k].a.data(), static_cast<std::size_t>(width));
    }
    if (!(planes & 6u))
        return;
    auto u = frame.GetPlane(1);
    auto v = frame.GetPlane(2);
    int const cy = top >> d.log2ChromaH;
    int const bw = 1 << d.log2ChromaW;
    auto* outU = u.GetOffsetPtr(0, cy);
    auto* outV = v.GetOffsetPtr(0, cy);
    if (bw == 1 && count == 1) {
        // Full chroma: the mean of one sample is the sample.
        Chroma(rows[0], outU, outV);
        return;
    }
    for (int k = 0; k < count; ++k)
        Chroma(rows[k], rows[k].u.data(), rows[k].v.data());
    int cx = 0;
    if (bw == 2 && count == 2) {
        // Whole blocks of four: the rounded mean is (sum + 2) / 4.
        auto const* u0 = rows[0].u.data();
        auto const* u1 = rows[1].u.data();
        auto const* v0 = rows[0].v.data();
        auto const* v1 = rows[1].v.data();
#if defined(__SSE2__)
        for (; 2 * cx + 32 <= width; cx += 16) {
            int const x = 2 * cx;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(outU + cx), MeanOfBlocks(u0 + x, u1 + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(outV + cx), MeanOfBlocks(v0 + x, v1 + x));
        }
#endif
        for (; 2 * cx + 1 < width; ++cx) {
            int const x = 2 * cx;
            outU[cx] = static_cast<std::uint8_t>((u0[x] + u0[x + 1] + u1[x] + u1[x + 1] + 2) >> 2);
            outV[cx] = static_cast<std::uint8_t>((v0[x] + v0[x + 1] + v1[x] + v1[x + 1] + 2) >> 2);
        }
    }
    for (; cx < u.Width(); ++cx) {
        int su = 0, sv = 0, n = 0;
        int const x1 = std::min(width, (cx + 1) * bw);
        for (int k = 0; k < count; ++k)
            for (int x = cx * bw; x < x1; ++x, ++n) {
                su += rows[k].u[x];
                sv += rows[k].v[x];
            }
        // The mean of whole bytes rounded half up, as the rounding of the exact quotient does.
        outU[cx] = static_cast<std::uint8_t>(n ? (2 * su + n) / (2 * n) : 128);
        outV[cx] = static_cast<std::uint8_t>(n ? (2 * sv + n) / (2 * n) : 128);
    }
}

} // namespace

PixFmt ConversionTarget(std::vector<std::int32_t> const& formats, bool keepAlpha, PixFmt source)
{
    auto const* from = PixFmtDescription::Find(source);
    bool const wantsAlpha = from && from->hasAlpha && keepAlpha;
    bool const colour = from && from->format != PIX_FMT_GRAY8;
    for (auto format : formats) {
        auto const* to = PixFmtDescription::Find(static_cast<PixFmt>(format));
        if (to && !to->hasPalette && to->hasAlpha == wantsAlpha && !(colour && to->format == PIX_FMT_GRAY8))
            return static_cast<PixFmt>(format);
    }
    return static_cast<PixFmt>(formats.front());
}

Color GetPixel(SP<IDataVideo const> const& frame, int x, int y)
{
    auto const& d = Describe(frame->GetPixelFormat());
    Row row(x + 1);
    RowReader(*frame, d, true).Read(y, row);
    return Color(row.r[x], row.g[x], row.b[x], row.a[x]);
}

SP<IDataVideo> ConvertPixelFormat(SP<IDataVideo const> const& source, PixFmt target, Color const& pad,
                                  IFactoryDataVideo const& frames)
{
    auto const& to = Describe(target);
    if (to.hasPalette)
        VELMORA_THROW(ProcException, std::string("Conversion into ") + to.name + " is not supported");
    // Every byte of every plane is written below.
    auto result = frames.CreateFrameUnfilled(target, source->GetFrameInfo());
    result->SetAttribute(0, source->GetAttribute(0));
    result->SetAttribute(1, source->GetAttribute(1));
    ConvertPixelFormatInto(*source, *result, pad);
    return result;
}

void ConvertPixelFormatInto(IDataVideo const& source, IDataVideo& result, Color const& pad, unsigned planes)
{
    auto const& from = Describe(source.GetPixelFormat());
    auto const& to = Describe(result.GetPixelFormat());
    if (to.hasPalette)
        VELMORA_THROW(ProcException, std::string("Conversion into ") + to.name + " is not supported");
    auto const info = source.GetFrameInfo();
    auto const into = result.GetFrameInfo();
    if (into.width != info.width || into.height != info.height)
        VELMORA_THROW(ProcException, "A conversion needs a target frame of the size of its source");
    int const width = static_cast<int>(info.width);
    int const height = static_cast<int>(info.height);
    if (width == 0 || height == 0)
        return;
    RowReader const reader(source, from, to.hasAlpha);
    int const band = to.isPlanarYuv ? 1 << to.log2ChromaH : 1;
    std::vector<Row> rows(static_cast<std::size_t>(band), Row(width));
    Plane const packed = to.isPlanarYuv ? Plane{} : result.GetPlane(0);
    for (int top = 0; top < height; top += band) {
        // A conversion of a large photo on a thread of low priority can be stopped between its rows.
        Core::CheckInterruption();
        int const count = std::min(band, height - top);
        for (int k = 0; k < count; ++k) {
            reader.Read(top + k, rows[k]);
            if (!to.hasAlpha && from.hasAlpha)
                Over(rows[k], pad);
        }
        if (to.isPlanarYuv)
            WriteYuvBand(result, to, top, rows, count, planes);
        else
            WritePackedRow(packed, to, top, rows[0]);
    }
}

namespace {

// Throws unless a colour change row by row can go from `source` into `target`.
void CheckColourChange(IDataVideo const& source, IDataVideo const& target)
{
    auto const& from = Describe(source.GetPixelFormat());
    auto const& to = Describe(target.GetPixelFormat());
    if (from.hasAlpha || from.hasPalette || to.hasAlpha || to.hasPalette)
        VELMORA_THROW(ProcException, "A colour change row by row takes frames without alpha or palette");
    auto const info = source.GetFrameInfo();
    auto const into = target.GetFrameInfo();
    if (into.width != info.width || into.height != info.height)
        VELMORA_THROW(ProcException, "A conversion needs a target frame of the size of its source");
}

} // namespace

void ConvertChangingColoursInto(IDataVideo const& source, IDataVideo& result,
                                std::function<void(ColourRow const&)> const& change)
{
    CheckColourChange(source, result);
    auto const& from = Describe(source.GetPixelFormat());
    auto const& to = Describe(result.GetPixelFormat());
    auto const info = source.GetFrameInfo();
    int const width = static_cast<int>(info.width);
    int const height = static_cast<int>(info.height);
    if (width == 0 || height == 0)
        return;
    RowReader const reader(source, from, false);
    int const band = to.isPlanarYuv ? 1 << to.log2ChromaH : 1;
    std::vector<Row> rows(static_cast<std::size_t>(band), Row(width));
    Plane const packed = to.isPlanarYuv ? Plane{} : result.GetPlane(0);
    for (int top = 0; top < height; top += band) {
        int const count = std::min(band, height - top);
        for (int k = 0; k < count; ++k) {
            Row& row = rows[static_cast<std::size_t>(k)];
            reader.Read(top + k, row);
            change(ColourRow{row.r.data(), row.g.data(), row.b.data(), width});
        }
        if (to.isPlanarYuv)
            WriteYuvBand(result, to, top, rows, count, ~0u);
        else
            WritePackedRow(packed, to, top, rows[0]);
    }
}

void ChangeColoursKeepingLumaInto(IDataVideo const& source, IDataVideo& result,
                                  std::function<void(ColourRow const&)> const& change)
{
    CheckColourChange(source, result);
    auto const& from = Describe(source.GetPixelFormat());
    auto const& to = Describe(result.GetPixelFormat());
    auto const info = source.GetFrameInfo();
    int const width = static_cast<int>(info.width);
    int const height = static_cast<int>(info.height);
    if (width == 0 || height == 0)
        return;
    RowReader const reader(source, from, false);
    int const band = to.isPlanarYuv ? 1 << to.log2ChromaH : 1;
    std::vector<Row> rows(static_cast<std::size_t>(band), Row(width));
    // The luma of the incoming colours and the chroma of the changed ones, as the 4:4:4 conversion writes them.
    std::vector<std::uint8_t> y(static_cast<std::size_t>(width)), u(y.size()), v(y.size());
    Plane const packed = to.isPlanarYuv ? Plane{} : result.GetPlane(0);
    for (int top = 0; top < height; top += band) {
        int const count = std::min(band, height - top);
        for (int k = 0; k < count; ++k) {
            Row& row = rows[static_cast<std::size_t>(k)];
            reader.Read(top + k, row);
            Luma(row.r.data(), row.g.data(), row.b.data(), width, y.data());
            change(ColourRow{row.r.data(), row.g.data(), row.b.data(), width});
            Chroma(row, u.data(), v.data());
            Colours(y.data(), u.data(), v.data(), width, row.r.data(), row.g.data(), row.b.data());
        }
        if (to.isPlanarYuv)
            WriteYuvBand(result, to, top, rows, count, ~0u);
        else
            WritePackedRow(packed, to, top, rows[0]);
    }
}

} // namespace Kelvor::Proc
