#include "Tintara/BlendSSE2.h"

#include <immintrin.h>
#include <tmmintrin.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

using Byte = std::uint8_t;

__m128i g_zero;
__m128 g_valsqr255_4_f;
__m128 g_valsqr255_8_f;

struct Constants {
    Constants()
    {
        g_zero = _mm_setzero_si128();
        g_valsqr255_4_f = _mm_set1_ps(65025.0f / 4);
        g_valsqr255_8_f = _mm_set1_ps(65025.0f / 8);
    }
} const g_constants;

std::uint32_t Clamp255(std::uint32_t alpha)
{
    return std::min<std::uint32_t>(alpha, 255);
}

template <class T>
T* Row(T* base, std::int32_t stride, std::uint32_t y)
{
    return reinterpret_cast<T*>(reinterpret_cast<std::conditional_t<std::is_const_v<T>, Byte const, Byte>*>(base) +
                                static_cast<std::ptrdiff_t>(y) * stride);
}

unsigned Div255(unsigned x)
{
    return x / 255;
}

// floor(x / 255) on 16-bit lanes for x up to 65025.
__m128i Div255Epi16(__m128i x)
{
    __m128i const one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), one), 8);
}

__m128i Div255Epi32(__m128i x)
{
    __m128i const one = _mm_set1_epi32(1);
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 8)), one), 8);
}

// (s * w + d * (255 - w)) / 255 on eight 16-bit lanes.
__m128i Mix16(__m128i d, __m128i s, __m128i w)
{
    __m128i const full = _mm_set1_epi16(255);
    __m128i const sum = _mm_add_epi16(_mm_mullo_epi16(s, w), _mm_mullo_epi16(d, _mm_sub_epi16(full, w)));
    return Div255Epi16(sum);
}

// The per-byte blend of 16 bytes with 16 byte weights given as two vectors of eight 16-bit lanes.
__m128i Mix8(__m128i d, __m128i s, __m128i wLo, __m128i wHi)
{
    __m128i const lo = Mix16(_mm_unpacklo_epi8(d, g_zero), _mm_unpacklo_epi8(s, g_zero), wLo);
    __m128i const hi = Mix16(_mm_unpackhi_epi8(d, g_zero), _mm_unpackhi_epi8(s, g_zero), wHi);
    return _mm_packus_epi16(lo, hi);
}

// Runs step(d, s, a) over a row of `bytes` bytes in 16-byte steps; the remainder is computed in temporaries
// and only its bytes are copied back. `alphaPer16` alpha bytes belong to each 16 bytes of the row.
template <class Step>
void RowSteps(Byte* d, Byte const* s, Byte const* a, std::uint32_t bytes, std::uint32_t alphaPer16, Step step)
{
    std::uint32_t x = 0;
    for (; x + 16 <= bytes; x += 16)
        step(d + x, s + x, a ? a + x * alphaPer16 / 16 : nullptr);
    std::uint32_t const rest = bytes - x;
    if (rest == 0)
        return;
    alignas(16) Byte td[16] = {};
    alignas(16) Byte ts[16] = {};
    alignas(16) Byte ta[32] = {};
    std::memcpy(td, d + x, rest);
    std::memcpy(ts, s + x, rest);
    if (a)
        std::memcpy(ta, a + x * alphaPer16 / 16, (rest * alphaPer16 + 15) / 16);
    step(td, ts, a ? ta : nullptr);
    std::memcpy(d + x, td, rest);
}

// a' = floor(A * g / 255) for 16 alpha bytes (formats 0) or for 8 alpha bytes each used twice (formats 1).
template <int formats>
void PrepareAlpha(Byte const*& alpha, __m128i g, __m128i& lo, __m128i& hi)
{
    if constexpr (formats == 0) {
        __m128i const a = _mm_loadu_si128(reinterpret_cast<__m128i const*>(alpha));
        lo = Div255Epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, g_zero), g));
        hi = Div255Epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, g_zero), g));
        alpha += 16;
    } else {
        __m128i a = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(alpha));
        a = _mm_unpacklo_epi8(a, a);
        lo = Div255Epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, g_zero), g));
        hi = Div255Epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, g_zero), g));
        alpha += 8;
    }
}

template <int formats>
void BlendPlaneAlphaVector(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride,
                           Byte const* alpha, std::int32_t alphaStride, std::uint32_t bytes, std::uint32_t height,
                           std::uint32_t globalAlpha)
{
    __m128i const g = _mm_set1_epi16(static_cast<short>(globalAlpha));
    for (std::uint32_t y = 0; y < height; ++y)
        RowSteps(Row(dst, dstStride, y), Row(src, srcStride, y), Row(alpha, alphaStride, y), bytes,
                 formats == 0 ? 16 : 8, [&](Byte* d, Byte const* s, Byte const* a) {
                     __m128i lo, hi;
                     PrepareAlpha<formats>(a, g, lo, hi);
                     __m128i const vd = _mm_loadu_si128(reinterpret_cast<__m128i const*>(d));
                     __m128i const vs = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s));
                     _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Mix8(vd, vs, lo, hi));
                 });
}

void BlendPlaneAlphaScalar(Byte* out, std::int32_t outStride, Byte const* background, std::int32_t backgroundStride,
                           Byte const* foreground, std::int32_t foregroundStride, Byte const* alpha,
                           std::int32_t alphaStride, std::uint32_t width, std::uint32_t height,
                           std::uint32_t globalAlpha, unsigned bytesPerAlpha)
{
    CheckIfAllowedCPP guard;
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* o = Row(out, outStride, y);
        Byte const* b = Row(background, backgroundStride, y);
        Byte const* f = Row(foreground, foregroundStride, y);
        Byte const* m = Row(alpha, alphaStride, y);
        for (std::uint32_t x = 0; x < width; ++x) {
            unsigned const a = Div255(m[x] * globalAlpha);
            for (unsigned k = 0; k < bytesPerAlpha; ++k) {
                std::uint32_t const i = x * bytesPerAlpha + k;
                o[i] = static_cast<Byte>(Div255(f[i] * a + b[i] * (255 - a)));
            }
        }
    }
}

// Over compositing of one sample set: the weights of step "p = As * g".
struct OverWeights {
    std::uint32_t wd;
    std::uint32_t ws;
    std::uint32_t sum;
};

OverWeights Over(unsigned sourceAlpha, unsigned destinationAlpha, unsigned globalAlpha)
{
    std::uint32_t const p = sourceAlpha * globalAlpha;
    std::uint32_t const wd = destinationAlpha * (65025 - p) / 4;
    std::uint32_t const ws = 255 * p / 4;
    return {wd, ws, wd + ws};
}

OverWeights OverConstant(unsigned destinationAlpha, unsigned globalAlpha)
{
    std::uint32_t const wd = destinationAlpha * (255 - globalAlpha);
    std::uint32_t const ws = 255 * globalAlpha;
    return {wd, ws, wd + ws};
}

Byte MixOver(Byte cd, Byte cs, OverWeights const& w)
{
    if (w.sum == 0)
        return 0;
    std::uint32_t const n = cd * w.wd + cs * w.ws + w.sum / 2;
    return static_cast<Byte>(static_cast<std::int32_t>(static_cast<float>(n) / static_cast<float>(w.sum)));
}

Byte OverAlpha(OverWeights const& w)
{
    if (w.sum == 0)
        return 0;
    return static_cast<Byte>(static_cast<std::int32_t>(static_cast<float>(w.sum) / 16256.25f + 0.5f));
}

Byte ConstantAlpha(OverWeights const& w)
{
    if (w.sum == 0)
        return 0;
    return static_cast<Byte>(static_cast<std::int32_t>(static_cast<float>(w.sum) / 255.0f + 0.5f));
}

} // namespace

// The alpha of a chroma sample from the luma pixels it covers: shape 0 single, 1 horizontal pair, 2 vertical
// pair, 3 square.
template <int shape>
unsigned GetAlpha(Byte const* alpha, std::int32_t stride, std::uint32_t row, std::uint32_t column,
                  std::uint32_t rowFactor, std::uint32_t columnFactor)
{
    Byte const* p = alpha + row * rowFactor * static_cast<std::uint32_t>(stride) + column * columnFactor;
    if constexpr (shape == 0)
        return p[0];
    else if constexpr (shape == 1)
        return (p[0] + p[1] + 1) >> 1;
    else if constexpr (shape == 2)
        return (p[0] + p[stride] + 1) >> 1;
    else
        return (p[0] + p[1] + p[stride] + p[stride + 1] + 2) >> 2;
}

namespace {

// Luma and alpha of one pixel.
void ProcessSingleYAPixel(YUVA const& dst, YUVA const& src, std::uint32_t y, std::uint32_t x, std::uint32_t g)
{
    Byte& ad = dst.a[y * static_cast<std::uint32_t>(dst.strideA) + x];
    auto const w = Over(src.a[y * static_cast<std::uint32_t>(src.strideA) + x], ad, g);
    Byte& yd = dst.y[y * static_cast<std::uint32_t>(dst.strideY) + x];
    yd = MixOver(yd, src.y[y * static_cast<std::uint32_t>(src.strideY) + x], w);
    ad = OverAlpha(w);
}

void ProcessSingleYAPixelDstAlpha(YUVA const& dst, YUV const& src, std::uint32_t y, std::uint32_t x, std::uint32_t g)
{
    Byte& ad = dst.a[y * static_cast<std::uint32_t>(dst.strideA) + x];
    auto const w = OverConstant(ad, g);
    Byte& yd = dst.y[y * static_cast<std::uint32_t>(dst.strideY) + x];
    yd = MixOver(yd, src.y[y * static_cast<std::uint32_t>(src.strideY) + x], w);
    ad = ConstantAlpha(w);
}

template <class Source, class Pixel>
void ProcessYABlock(int shape, YUVA const& dst, Source const& src, std::uint32_t y, std::uint32_t x, std::uint32_t g,
                    Pixel pixel)
{
    pixel(dst, src, y, x, g);
    if (shape == 1 || shape == 3)
        pixel(dst, src, y, x + 1, g);
    if (shape == 2 || shape == 3)
        pixel(dst, src, y + 1, x, g);
    if (shape == 3)
        pixel(dst, src, y + 1, x + 1, g);
}

unsigned BlockAlpha(int shape, Byte const* alpha, std::int32_t stride, std::uint32_t row, std::uint32_t column,
                    std::uint32_t rowFactor, std::uint32_t columnFactor)
{
    switch (shape) {
    case 0:
        return GetAlpha<0>(alpha, stride, row, column, rowFactor, columnFactor);
    case 1:
        return GetAlpha<1>(alpha, stride, row, column, rowFactor, columnFactor);
    case 2:
        return GetAlpha<2>(alpha, stride, row, column, rowFactor, columnFactor);
    default:
        return GetAlpha<3>(alpha, stride, row, column, rowFactor, columnFactor);
    }
}

void ChromaSamples(YUVA const& dst, Byte cu, Byte cv, std::uint32_t row, std::uint32_t column, OverWeights const& w)
{
    Byte& u = dst.u[row * static_cast<std::uint32_t>(dst.strideU) + column];
    Byte& v = dst.v[row * static_cast<std::uint32_t>(dst.strideV) + column];
    u = MixOver(u, cu, w);
    v = MixOver(v, cv, w);
}

// Walks the chroma grid of a layout (column factor cf, row factor rf); each block's chroma comes before its
// luma and alpha.
template <class Source, class ChromaWeights, class Pixel>
void Composite(YUVA const& dst, Source const& src, std::uint32_t width, std::uint32_t height, std::uint32_t g,
               std::uint32_t rf, std::uint32_t cf, ChromaWeights weights, Pixel pixel)
{
    CheckIfAllowedCPP guard;
    for (std::uint32_t r = 0; r * rf < height; ++r) {
        bool const pairRows = rf == 2 && r * 2 + 1 < height;
        for (std::uint32_t c = 0; c * cf < width; ++c) {
            bool const pairColumns = cf == 2 && c * 2 + 1 < width;
            int const shape = (pairColumns ? 1 : 0) + (pairRows ? 2 : 0);
            auto const w = weights(shape, r, c, rf, cf);
            ChromaSamples(dst, src.u[r * static_cast<std::uint32_t>(src.strideU) + c],
                          src.v[r * static_cast<std::uint32_t>(src.strideV) + c], r, c, w);
            ProcessYABlock(shape, dst, src, r * rf, c * cf, g, pixel);
        }
    }
}

void CompositeOver(YUVA const& dst, YUVA const& src, std::uint32_t width, std::uint32_t height, std::uint32_t g,
                   std::uint32_t rf, std::uint32_t cf)
{
    Composite(
        dst, src, width, height, g, rf, cf,
        [&](int shape, std::uint32_t r, std::uint32_t c, std::uint32_t rowF, std::uint32_t colF) {
            return Over(BlockAlpha(shape, src.a, src.strideA, r, c, rowF, colF),
                        BlockAlpha(shape, dst.a, dst.strideA, r, c, rowF, colF), g);
        },
        &ProcessSingleYAPixel);
}

void CompositeConstant(YUVA const& dst, YUV const& src, std::uint32_t width, std::uint32_t height, std::uint32_t g,
                       std::uint32_t rf, std::uint32_t cf)
{
    Composite(
        dst, src, width, height, g, rf, cf,
        [&](int shape, std::uint32_t r, std::uint32_t c, std::uint32_t rowF, std::uint32_t colF) {
            return OverConstant(BlockAlpha(shape, dst.a, dst.strideA, r, c, rowF, colF), g);
        },
        &ProcessSingleYAPixelDstAlpha);
}

// 32-bit products of four lanes (SSE2 has no 32-bit low multiply).
__m128i Mul32(__m128i a, __m128i b)
{
    __m128i const even = _mm_mul_epu32(a, b);
    __m128i const odd = _mm_mul_epu32(_mm_srli_si128(a, 4), _mm_srli_si128(b, 4));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

__m128i Channel(__m128i pixels, int byte)
{
    return _mm_and_si128(_mm_srli_epi32(pixels, 8 * byte), _mm_set1_epi32(0xFF));
}

// Byte `byte` of each of four pixels of d and s as the low and high 16-bit halves of a 32-bit lane.
template <char byte>
__m128i BytePairs(__m128i d, __m128i s)
{
    constexpr char b = byte;
    __m128i const fromD = _mm_setr_epi8(b, -1, -1, -1, b + 4, -1, -1, -1, b + 8, -1, -1, -1, b + 12, -1, -1, -1);
    __m128i const fromS = _mm_setr_epi8(-1, -1, b, -1, -1, -1, b + 4, -1, -1, -1, b + 8, -1, -1, -1, b + 12, -1);
    return _mm_or_si128(_mm_shuffle_epi8(d, fromD), _mm_shuffle_epi8(s, fromS));
}

// The weights of the over compositing of four pixels, each of wd = floor(Ad * (65025 - p) / 4) and
// ws = floor(255 * p / 4) split at bit 14 into (wd, ws) pairs of 16-bit halves of a 32-bit lane (wd and ws stay
// below 2^22), and their sum S. Both products are formed at once, (Ad, 255) times (65025 - p, p) in 16-bit
// halves: the low halves of the products, shifted down by 2, are the low parts, their high halves the high ones.
struct OverLanes {
    __m128i low;
    __m128i high;
    __m128i sum;
};

OverLanes OverWeightLanes(__m128i as, __m128i ad, __m128i g)
{
    __m128i const p = _mm_mullo_epi16(as, g);
    __m128i const factors = _mm_or_si128(ad, _mm_set1_epi32(255 << 16));
    __m128i const weights = _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(65025), p), _mm_slli_epi32(p, 16));
    __m128i const low = _mm_srli_epi16(_mm_mullo_epi16(factors, weights), 2);
    __m128i const high = _mm_mulhi_epu16(factors, weights);
    __m128i const ones = _mm_set1_epi16(1);
    __m128i const sum = _mm_add_epi32(_mm_madd_epi16(low, ones), _mm_slli_epi32(_mm_madd_epi16(high, ones), 14));
    return {low, high, sum};
}

// The colour byte `byte` of four pixels: trunc((cd * wd + cs * ws + S / 2) / S) in single precision, the
// numerator formed exactly by two pair-wise 16-bit multiply-adds.
template <char byte>
__m128i OverColour(__m128i d, __m128i s, OverLanes const& w, __m128i half, __m128 divisor)
{
    __m128i const pairs = BytePairs<byte>(d, s);
    __m128i const n = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, w.low), half),
                                    _mm_slli_epi32(_mm_madd_epi16(pairs, w.high), 14));
    return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(n), divisor));
}

// Over compositing of four packed pixels; alphaByte is 3 (RGBA32) or 0 (ARGB32).
// Inlined into both the row loop and its tail, so that the constants stay in registers.
template <int alphaByte>
__attribute__((always_inline)) inline __m128i OverPixels(__m128i d, __m128i s, __m128i g)
{
    __m128i const lowByte = _mm_set1_epi32(0xFF);
    __m128i const as = alphaByte == 3 ? _mm_srli_epi32(s, 24) : _mm_and_si128(s, lowByte);
    __m128i const ad = alphaByte == 3 ? _mm_srli_epi32(d, 24) : _mm_and_si128(d, lowByte);
    OverLanes const w = OverWeightLanes(as, ad, g);
    // A zero sum gives zero numerators, so dividing by one instead makes every byte of the pixel 0.
    __m128 const divisor = _mm_max_ps(_mm_cvtepi32_ps(w.sum), _mm_set1_ps(1.0f));
    __m128i const half = _mm_srli_epi32(w.sum, 1);
    __m128i const alpha =
        _mm_cvttps_epi32(_mm_div_ps(_mm_add_ps(_mm_cvtepi32_ps(w.sum), g_valsqr255_8_f), g_valsqr255_4_f));
    constexpr char first = alphaByte == 3 ? 0 : 1;
    __m128i const c0 = OverColour<first>(d, s, w, half, divisor);
    __m128i const c1 = OverColour<first + 1>(d, s, w, half, divisor);
    __m128i const c2 = OverColour<first + 2>(d, s, w, half, divisor);
    // Byte-major results, then back to pixel order.
    __m128i const byteMajor = alphaByte == 3 ? _mm_packus_epi16(_mm_packs_epi32(c0, c1), _mm_packs_epi32(c2, alpha))
                                             : _mm_packus_epi16(_mm_packs_epi32(alpha, c0), _mm_packs_epi32(c1, c2));
    __m128i const toPixels = _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    return _mm_shuffle_epi8(byteMajor, toPixels);
}

bool HasAvx2Fma()
{
    static bool const has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

// trunc(fl(N / S)) for eight single-precision quotients without a division, from an estimate r of 1 / S good to
// a part in 2^11 (S >= 1 a whole number below 2^23, N a float holding a whole number from 0 to 256 S). With k the
// whole number nearest N r, and so within 5 / 8 of N / S, the quotient rounds to k or below it; it rounds to k
// exactly when N / S >= k - h, h half the spacing of the floats just below k, and otherwise truncates to k - 1.
// N - k S is a whole number below 2^23, so the fused multiply-add forms it exactly, and h S is exact: the test is
// exact. (N / S is never the midpoint k - h itself: N has no more significant bits than a float holds.)
__attribute__((target("avx2,fma"))) inline __m256i TruncatedQuotients(__m256 n, __m256 s, __m256 r)
{
    __m256 const k = _mm256_round_ps(_mm256_mul_ps(n, r), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    __m256 const rest = _mm256_fnmadd_ps(k, s, n);
    // The floats just below k lie in [2^t, 2^(t + 1)), t the exponent of k - 1 (of 0.5 for k = 1; for k = 0 any h
    // does), and h = 2^(t - 24).
    __m256 const below = _mm256_max_ps(_mm256_sub_ps(k, _mm256_set1_ps(1.0f)), _mm256_set1_ps(0.5f));
    __m256i const exponent = _mm256_and_si256(_mm256_castps_si256(below), _mm256_set1_epi32(0x7F800000));
    __m256 const h = _mm256_castsi256_ps(_mm256_sub_epi32(exponent, _mm256_set1_epi32(24 << 23)));
    __m256 const roundsUp = _mm256_cmp_ps(rest, _mm256_xor_ps(_mm256_mul_ps(h, s), _mm256_set1_ps(-0.0f)), _CMP_GE_OQ);
    // k - 1, plus one where the quotient rounds up to k (the mask is -1 there).
    return _mm256_sub_epi32(_mm256_sub_epi32(_mm256_cvttps_epi32(k), _mm256_set1_epi32(1)),
                            _mm256_castps_si256(roundsUp));
}

// The colour byte `byte` of eight pixels: n = cd * wd + cs * ws + S / 2, as OverColour forms it.
template <int byte>
__attribute__((target("avx2,fma"))) inline __m256 OverNumerators(__m256i d, __m256i s, __m256i wd, __m256i ws,
                                                                 __m256i half)
{
    __m256i const mask = _mm256_set1_epi32(0xFF);
    __m256i const cd = _mm256_and_si256(_mm256_srli_epi32(d, 8 * byte), mask);
    __m256i const cs = _mm256_and_si256(_mm256_srli_epi32(s, 8 * byte), mask);
    return _mm256_cvtepi32_ps(
        _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(cd, wd), _mm256_mullo_epi32(cs, ws)), half));
}

// OverPixels on eight pixels, giving the same bytes without a division (see TruncatedQuotients).
template <int alphaByte>
__attribute__((target("avx2,fma"))) inline __m256i OverPixels8(__m256i d, __m256i s, __m256i g)
{
    __m256i const lowByte = _mm256_set1_epi32(0xFF);
    __m256i const as = alphaByte == 3 ? _mm256_srli_epi32(s, 24) : _mm256_and_si256(s, lowByte);
    __m256i const ad = alphaByte == 3 ? _mm256_srli_epi32(d, 24) : _mm256_and_si256(d, lowByte);
    // p = As * g below 65536: the 16-bit product of each lane's low half, its high half 0 * 0.
    __m256i const p = _mm256_mullo_epi16(as, g);
    __m256i const wd = _mm256_srli_epi32(_mm256_mullo_epi32(ad, _mm256_sub_epi32(_mm256_set1_epi32(65025), p)), 2);
    __m256i const ws = _mm256_srli_epi32(_mm256_mullo_epi32(p, _mm256_set1_epi32(255)), 2);
    __m256i const sum = _mm256_add_epi32(wd, ws);
    __m256i const half = _mm256_srli_epi32(sum, 1);
    __m256 const sumF = _mm256_cvtepi32_ps(sum);
    // A zero sum gives zero numerators, so dividing by one instead makes every byte of the pixel 0.
    __m256 const divisor = _mm256_max_ps(sumF, _mm256_set1_ps(1.0f));
    __m256 const r = _mm256_rcp_ps(divisor);
    // The alpha: trunc(fl(fl(S + 65025 / 8) / (65025 / 4))), which for every S below 2^23 is the truncated product
    // with the float nearest 4 / 65025 (tried on each such S).
    __m256i const alpha = _mm256_cvttps_epi32(
        _mm256_mul_ps(_mm256_add_ps(sumF, _mm256_set1_ps(65025.0f / 8)), _mm256_set1_ps(1.0f / (65025.0f / 4))));
    constexpr int first = alphaByte == 3 ? 0 : 1;
    __m256i const c0 = TruncatedQuotients(OverNumerators<first>(d, s, wd, ws, half), divisor, r);
    __m256i const c1 = TruncatedQuotients(OverNumerators<first + 1>(d, s, wd, ws, half), divisor, r);
    __m256i const c2 = TruncatedQuotients(OverNumerators<first + 2>(d, s, wd, ws, half), divisor, r);
    // Byte-major results within each half of four pixels, then back to pixel order.
    __m256i const byteMajor = alphaByte == 3
                                  ? _mm256_packus_epi16(_mm256_packs_epi32(c0, c1), _mm256_packs_epi32(c2, alpha))
                                  : _mm256_packus_epi16(_mm256_packs_epi32(alpha, c0), _mm256_packs_epi32(c1, c2));
    __m256i const toPixels = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5,
                                              9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    return _mm256_shuffle_epi8(byteMajor, toPixels);
}

// Eight pixels a step; returns how many pixels were done.
template <int alphaByte>
__attribute__((target("avx2,fma"))) std::uint32_t BlendOverRowAvx2(Byte* d, Byte const* s, std::uint32_t width,
                                                                   std::uint32_t globalAlpha)
{
    __m256i const g = _mm256_set1_epi32(static_cast<int>(globalAlpha));
    std::uint32_t x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i const vd = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(d + 4 * x));
        __m256i const vs = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(s + 4 * x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * x), OverPixels8<alphaByte>(vd, vs, g));
    }
    return x;
}

template <int alphaByte>
void BlendOverVector(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride, std::uint32_t width,
                     std::uint32_t height, std::uint32_t globalAlpha)
{
    __m128i const g = _mm_set1_epi32(static_cast<int>(globalAlpha));
    bool const wide = HasAvx2Fma();
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* s = Row(src, srcStride, y);
        std::uint32_t const done = wide ? BlendOverRowAvx2<alphaByte>(d, s, width, globalAlpha) : 0;
        RowSteps(d + 4 * done, s + 4 * done, nullptr, (width - done) * 4, 0,
                 [&](Byte* pd, Byte const* ps, Byte const*) {
                     __m128i const vd = _mm_loadu_si128(reinterpret_cast<__m128i const*>(pd));
                     __m128i const vs = _mm_loadu_si128(reinterpret_cast<__m128i const*>(ps));
                     _mm_storeu_si128(reinterpret_cast<__m128i*>(pd), OverPixels<alphaByte>(vd, vs, g));
                 });
    }
}

template <int alphaByte>
void BlendOverScalar(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride, std::uint32_t width,
                     std::uint32_t height, std::uint32_t globalAlpha)
{
    CheckIfAllowedCPP guard;
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* s = Row(src, srcStride, y);
        for (std::uint32_t x = 0; x < width; ++x, d += 4, s += 4) {
            auto const w = Over(s[alphaByte], d[alphaByte], globalAlpha);
            for (int byte = 0; byte < 4; ++byte)
                if (byte != alphaByte)
                    d[byte] = MixOver(d[byte], s[byte], w);
            d[alphaByte] = OverAlpha(w);
        }
    }
}

// Spreads a weight per 32-bit lane to the three colour bytes; the spare byte (0 or 3) gets weight 0.
template <int spareByte>
void SpreadWeights(__m128i weights, __m128i& lo, __m128i& hi)
{
    __m128i const spread =
        spareByte == 3 ? _mm_or_si128(weights, _mm_or_si128(_mm_slli_epi32(weights, 8), _mm_slli_epi32(weights, 16)))
                       : _mm_or_si128(_mm_slli_epi32(weights, 8),
                                      _mm_or_si128(_mm_slli_epi32(weights, 16), _mm_slli_epi32(weights, 24)));
    lo = _mm_unpacklo_epi8(spread, g_zero);
    hi = _mm_unpackhi_epi8(spread, g_zero);
}

// formats: the spare byte, and whether weights come from an alpha plane or the global alpha alone.
template <int spareByte>
void BlendSpareVector(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride, Byte const* alpha,
                      std::int32_t alphaStride, std::uint32_t width, std::uint32_t height, std::uint32_t globalAlpha)
{
    bool const planeAlpha = alphaStride != 0;
    __m128i const g = _mm_set1_epi32(static_cast<int>(globalAlpha));
    for (std::uint32_t y = 0; y < height; ++y)
        RowSteps(Row(dst, dstStride, y), Row(src, srcStride, y), planeAlpha ? Row(alpha, alphaStride, y) : nullptr,
                 width * 4, 4, [&](Byte* d, Byte const* s, Byte const* a) {
                     __m128i weights = g;
                     if (a) {
                         std::int32_t four;
                         std::memcpy(&four, a, 4);
                         __m128i const bytes = _mm_cvtsi32_si128(four);
                         __m128i const lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, g_zero), g_zero);
                         weights = Div255Epi32(Mul32(lanes, g));
                     }
                     __m128i lo, hi;
                     SpreadWeights<spareByte>(weights, lo, hi);
                     __m128i const vd = _mm_loadu_si128(reinterpret_cast<__m128i const*>(d));
                     __m128i const vs = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s));
                     _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Mix8(vd, vs, lo, hi));
                 });
}

template <int spareByte>
void BlendSpareScalar(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride, Byte const* alpha,
                      std::int32_t alphaStride, std::uint32_t width, std::uint32_t height, std::uint32_t globalAlpha)
{
    CheckIfAllowedCPP guard;
    int const first = spareByte == 3 ? 0 : 1;
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* s = Row(src, srcStride, y);
        Byte const* m = Row(alpha, alphaStride, y);
        for (std::uint32_t x = 0; x < width; ++x, d += 4, s += 4) {
            unsigned const a = alphaStride == 0 ? globalAlpha : Div255(m[x] * globalAlpha);
            for (int c = first; c < first + 3; ++c)
                d[c] = a == 255 ? s[c] : static_cast<Byte>(Div255(s[c] * a + d[c] * (255 - a)));
        }
    }
}

// The source's own alpha in byte alphaByte weighs its colour bytes, which sit where the destination's do.
template <int alphaByte>
void BlendOwnAlphaVector(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride,
                         std::uint32_t width, std::uint32_t height, std::uint32_t globalAlpha)
{
    constexpr int spareByte = alphaByte;
    __m128i const g = _mm_set1_epi32(static_cast<int>(globalAlpha));
    for (std::uint32_t y = 0; y < height; ++y)
        RowSteps(Row(dst, dstStride, y), Row(src, srcStride, y), nullptr, width * 4, 0,
                 [&](Byte* d, Byte const* s, Byte const*) {
                     __m128i const vs = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s));
                     __m128i const weights = Div255Epi32(Mul32(Channel(vs, alphaByte), g));
                     __m128i lo, hi;
                     SpreadWeights<spareByte>(weights, lo, hi);
                     __m128i const vd = _mm_loadu_si128(reinterpret_cast<__m128i const*>(d));
                     _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Mix8(vd, vs, lo, hi));
                 });
}

template <int alphaByte>
void BlendOwnAlphaScalar(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride,
                         std::uint32_t width, std::uint32_t height, std::uint32_t globalAlpha)
{
    CheckIfAllowedCPP guard;
    int const first = alphaByte == 3 ? 0 : 1;
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* s = Row(src, srcStride, y);
        for (std::uint32_t x = 0; x < width; ++x, d += 4, s += 4) {
            unsigned const a = Div255(s[alphaByte] * globalAlpha);
            for (int c = first; c < first + 3; ++c)
                d[c] = static_cast<Byte>(Div255(s[c] * a + d[c] * (255 - a)));
        }
    }
}

// Copies byte `from` of every `fromStep`-byte group of a row to byte `to` of every `toStep`-byte group.
void MoveBytes(Byte* out, std::int32_t outStride, Byte const* in, std::int32_t inStride, std::uint32_t width,
               std::uint32_t height, int toStep, int to, int fromStep, int from)
{
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* o = Row(out, outStride, y);
        Byte const* i = Row(in, inStride, y);
        for (std::uint32_t x = 0; x < width; ++x)
            o[x * toStep + to] = i[x * fromStep + from];
    }
}

void BlendPlaneVector(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride, std::uint32_t width,
                      std::uint32_t height, std::uint32_t alpha)
{
    __m128i const w = _mm_set1_epi16(static_cast<short>(alpha));
    for (std::uint32_t y = 0; y < height; ++y)
        RowSteps(Row(dst, dstStride, y), Row(src, srcStride, y), nullptr, width, 0,
                 [&](Byte* d, Byte const* s, Byte const*) {
                     __m128i const vd = _mm_loadu_si128(reinterpret_cast<__m128i const*>(d));
                     __m128i const vs = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s));
                     _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Mix8(vd, vs, w, w));
                 });
}

void BlendPlaneScalar(Byte* dst, std::int32_t dstStride, Byte const* src, std::int32_t srcStride, std::uint32_t width,
                      std::uint32_t height, std::uint32_t alpha)
{
    CheckIfAllowedCPP guard;
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* s = Row(src, srcStride, y);
        for (std::uint32_t x = 0; x < width; ++x)
            d[x] = static_cast<Byte>(Div255(s[x] * alpha + d[x] * (255 - alpha)));
    }
}

} // namespace

#define TINTARA_EX_BLEND(name, bytesPerAlpha)                                                                          \
    void name(Byte* out, std::int32_t outStride, Byte const* background, std::int32_t backgroundStride,                \
              Byte const* foreground, std::int32_t foregroundStride, Byte const* alpha, std::int32_t alphaStride,      \
              std::uint32_t width, std::uint32_t height, std::uint32_t globalAlpha)                                    \
    {                                                                                                                  \
        BlendPlaneAlphaScalar(out, outStride, background, backgroundStride, foreground, foregroundStride, alpha,       \
                              alphaStride, width, height, Clamp255(globalAlpha), bytesPerAlpha);                       \
    }

TINTARA_EX_BLEND(exBlendPlaneAlpha_CPP, 1)
TINTARA_EX_BLEND(exBlendPlaneAlphaNV_CPP, 2)

void BlendPlaneAlphaAccurate(Byte* dst, std::int32_t dstStride, Byte const* first, std::int32_t firstStride,
                             Byte const* second, std::int32_t secondStride, std::uint16_t const* weights,
                             std::int32_t weightStride, std::uint32_t width, std::uint32_t height)
{
    BlendPlaneAlphaAccurate_SSE2(dst, dstStride, first, firstStride, second, secondStride, weights, weightStride, width,
                                 height);
}

void BlendPlaneAlphaAccurate_SSE2(Byte* dst, std::int32_t dstStride, Byte const* first, std::int32_t firstStride,
                                  Byte const* second, std::int32_t secondStride, std::uint16_t const* weights,
                                  std::int32_t weightStride, std::uint32_t width, std::uint32_t height)
{
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* f = Row(first, firstStride, y);
        Byte const* s = Row(second, secondStride, y);
        std::uint16_t const* w = Row(weights, weightStride, y);
        std::uint32_t x = 0;
        auto step = [](Byte* out, Byte const* a, Byte const* b, std::uint16_t const* k) {
            __m128i const va = _mm_loadu_si128(reinterpret_cast<__m128i const*>(a));
            __m128i const vb = _mm_loadu_si128(reinterpret_cast<__m128i const*>(b));
            __m128i const lo = _mm_loadu_si128(reinterpret_cast<__m128i const*>(k));
            __m128i const hi = _mm_loadu_si128(reinterpret_cast<__m128i const*>(k + 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), Mix8(va, vb, lo, hi));
        };
        for (; x + 16 <= width; x += 16)
            step(d + x, f + x, s + x, w + x);
        std::uint32_t const rest = width - x;
        if (rest == 0)
            continue;
        alignas(16) Byte ta[16] = {};
        alignas(16) Byte tb[16] = {};
        alignas(16) Byte to[16] = {};
        alignas(16) std::uint16_t tw[16] = {};
        std::memcpy(ta, f + x, rest);
        std::memcpy(tb, s + x, rest);
        std::memcpy(tw, w + x, rest * 2);
        step(to, ta, tb, tw);
        std::memcpy(d + x, to, rest);
    }
}

void BlendPlaneAlphaAccurate_CPP(Byte* dst, std::int32_t dstStride, Byte const* first, std::int32_t firstStride,
                                 Byte const* second, std::int32_t secondStride, std::uint16_t const* weights,
                                 std::int32_t weightStride, std::uint32_t width, std::uint32_t height)
{
    CheckIfAllowedCPP guard;
    for (std::uint32_t y = 0; y < height; ++y) {
        Byte* d = Row(dst, dstStride, y);
        Byte const* f = Row(first, firstStride, y);
        Byte const* s = Row(second, secondStride, y);
        std::uint16_t const* w = weights + static_cast<std::ptrdiff_t>(y) * weightStride;
        for (std::uint32_t x = 0; x < width; ++x)
            d[x] = static_cast<Byte>(f[x] + static_cast<int>(w[x]) * (s[x] - f[x]) / 255);
    }
}

// The exported entries. Each blend has a public entry that clamps the global alpha and runs the vector form,
// and the two forms; PARAMS and ARGS are the parenthesised parameter and argument lists, the global alpha last.
#define TINTARA_ENTRIES(name, PARAMS, ARGS, vectorForm, portableForm)                                                  \
    void name PARAMS                                                                                                   \
    {                                                                                                                  \
        globalAlpha = Clamp255(globalAlpha);                                                                           \
        name##_SSE2 ARGS;                                                                                              \
    }                                                                                                                  \
    void name##_SSE2 PARAMS                                                                                            \
    {                                                                                                                  \
        vectorForm;                                                                                                    \
    }                                                                                                                  \
    void name##_CPP PARAMS                                                                                             \
    {                                                                                                                  \
        portableForm;                                                                                                  \
    }
// The blends without a vector form: the public entry clamps and runs the portable one.
#define TINTARA_PORTABLE_ENTRIES(name, PARAMS, ARGS, portableForm)                                                     \
    void name PARAMS                                                                                                   \
    {                                                                                                                  \
        globalAlpha = Clamp255(globalAlpha);                                                                           \
        name##_CPP ARGS;                                                                                               \
    }                                                                                                                  \
    void name##_CPP PARAMS                                                                                             \
    {                                                                                                                  \
        portableForm;                                                                                                  \
    }

#define TINTARA_PLANE_ARGS (dst, dstStride, src, srcStride, width, height, globalAlpha)
#define TINTARA_ALPHA_ARGS (dst, dstStride, src, srcStride, alpha, alphaStride, width, height, globalAlpha)
#define TINTARA_YUVA_PARAMS(Source)                                                                                    \
    (YUVA const& dst, Source const& src, std::uint32_t width, std::uint32_t height, std::uint32_t globalAlpha)
#define TINTARA_YUVA_ARGS (dst, src, width, height, globalAlpha)

TINTARA_ENTRIES(BlendPlane, (TINTARA_PLANE_PARAMS), TINTARA_PLANE_ARGS, BlendPlaneVector TINTARA_PLANE_ARGS,
                BlendPlaneScalar TINTARA_PLANE_ARGS)
TINTARA_ENTRIES(BlendPlaneAlpha, (TINTARA_ALPHA_PLANE_PARAMS), TINTARA_ALPHA_ARGS,
                BlendPlaneAlphaVector<0> TINTARA_ALPHA_ARGS,
                BlendPlaneAlphaScalar(dst, dstStride, dst, dstStride, src, srcStride, alpha, alphaStride, width, height,
                                      globalAlpha, 1))
// The interleaved chroma form: two bytes a pair.
TINTARA_ENTRIES(BlendPlaneAlphaNV, (TINTARA_ALPHA_PLANE_PARAMS), TINTARA_ALPHA_ARGS,
                BlendPlaneAlphaVector<1>(dst, dstStride, src, srcStride, alpha, alphaStride, width * 2, height,
                                         globalAlpha),
                BlendPlaneAlphaScalar(dst, dstStride, dst, dstStride, src, srcStride, alpha, alphaStride, width, height,
                                      globalAlpha, 2))
// The packed kernels come in pairs: the special byte (alpha or spare) last, then first.
#define TINTARA_PACKED_PAIR(byteLast, byteFirst, kernel, PARAMS, ARGS)                                                 \
    TINTARA_ENTRIES(byteLast, PARAMS, ARGS, kernel##Vector<3> ARGS, kernel##Scalar<3> ARGS)                            \
    TINTARA_ENTRIES(byteFirst, PARAMS, ARGS, kernel##Vector<0> ARGS, kernel##Scalar<0> ARGS)

TINTARA_PACKED_PAIR(BlendRGBA32, BlendARGB32, BlendOver, (TINTARA_PLANE_PARAMS), TINTARA_PLANE_ARGS)
TINTARA_PACKED_PAIR(BlendRGB032, Blend0RGB32, BlendSpare, (TINTARA_ALPHA_PLANE_PARAMS), TINTARA_ALPHA_ARGS)
TINTARA_PACKED_PAIR(BlendRGB0_A_32, Blend0RGB_A_32, BlendOwnAlpha, (TINTARA_PLANE_PARAMS), TINTARA_PLANE_ARGS)

// The YUV layouts by their chroma grid (rows per chroma row, then columns per chroma column), for a source
// with alpha (Over) and for an opaque one at a constant alpha (Constant).
#define TINTARA_YUVA_LAYOUTS(suffix, Source, composite)                                                                \
    TINTARA_PORTABLE_ENTRIES(BlendPlaneAlpha444##suffix, TINTARA_YUVA_PARAMS(Source), TINTARA_YUVA_ARGS,               \
                             composite(dst, src, width, height, globalAlpha, 1, 1))                                    \
    TINTARA_PORTABLE_ENTRIES(BlendPlaneAlpha422##suffix, TINTARA_YUVA_PARAMS(Source), TINTARA_YUVA_ARGS,               \
                             composite(dst, src, width, height, globalAlpha, 1, 2))                                    \
    TINTARA_PORTABLE_ENTRIES(BlendPlaneAlpha420##suffix, TINTARA_YUVA_PARAMS(Source), TINTARA_YUVA_ARGS,               \
                             composite(dst, src, width, height, globalAlpha, 2, 2))

TINTARA_YUVA_LAYOUTS(, YUVA, CompositeOver)
TINTARA_YUVA_LAYOUTS(DstAlpha, YUV, CompositeConstant)

#define TINTARA_MOVE(name, target, source, toStep, to, fromStep, from)                                                 \
    void name(target out, std::int32_t outStride, source in, std::int32_t inStride, std::uint32_t width,               \
              std::uint32_t height)                                                                                    \
    {                                                                                                                  \
        MoveBytes(out, outStride, in, inStride, width, height, toStep, to, fromStep, from);                            \
    }

TINTARA_MOVE(ExtractAlpha_ARGB, Byte*, Byte const*, 1, 0, 4, 0)
TINTARA_MOVE(ExtractAlpha_ARGB_CPP, Byte*, Byte const*, 1, 0, 4, 0)
TINTARA_MOVE(ExtractAlpha_RGBA, Byte*, Byte const*, 1, 0, 4, 3)
TINTARA_MOVE(ExtractAlpha_RGBA_CPP, Byte*, Byte const*, 1, 0, 4, 3)
TINTARA_MOVE(InsertAlpha_ARGB, Byte*, Byte const*, 4, 0, 1, 0)
TINTARA_MOVE(InsertAlpha_CPP, Byte*, Byte const*, 4, 0, 1, 0)
TINTARA_MOVE(InsertAlpha_RGBA, Byte*, Byte const*, 4, 3, 1, 0)
TINTARA_MOVE(InsertAlpha_RGBA_CPP, Byte*, Byte const*, 4, 3, 1, 0)

void RepackAlpha_RGB(Byte* rgb, std::int32_t outStride, Byte const* alpha, std::int32_t inStride, std::uint32_t width,
                     std::uint32_t height)
{
    for (int k = 0; k < 3; ++k)
        MoveBytes(rgb, outStride, alpha, inStride, width, height, 3, k, 1, 0);
}

void RepackAlpha_RGB_CPP(Byte* rgb, std::int32_t outStride, Byte const* alpha, std::int32_t inStride,
                         std::uint32_t width, std::uint32_t height)
{
    RepackAlpha_RGB(rgb, outStride, alpha, inStride, width, height);
}
