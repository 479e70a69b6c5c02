#include "Fetchwell/Equalisation.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FETCHWELL_AVX2 1
#endif

namespace Kelvor::Proc {
namespace {

constexpr int TILES = 8;
constexpr int BINS = 256;

// The table of each tile from its clipped histogram, tile by tile in rows, with the tiles' size. The frame is
// extended by reflection to whole tiles first, as the library's equaliser does.
cv::Mat TileTables(cv::Mat const& src, double clip, cv::Size& tileSize)
{
    cv::Mat extended = src;
    if (src.cols % TILES != 0 || src.rows % TILES != 0)
        cv::copyMakeBorder(src, extended, 0, TILES - src.rows % TILES, 0, TILES - src.cols % TILES,
                           cv::BORDER_REFLECT_101);
    tileSize = cv::Size(extended.cols / TILES, extended.rows / TILES);
    int const total = tileSize.area();
    float const scale = static_cast<float>(BINS - 1) / total;
    int limit = 0;
    if (clip > 0.0)
        limit = std::max(static_cast<int>(clip * total / BINS), 1);
    cv::Mat tables(TILES * TILES, BINS, CV_8UC1);
    for (int k = 0; k < TILES * TILES; ++k) {
        int const ty = k / TILES;
        int const tx = k % TILES;
        // Four sets of counts, pixel x counted into set x % 4, so that a run of one value does not wait on its
        // own count.
        int sets[4][BINS] = {};
        for (int y = 0; y < tileSize.height; ++y) {
            auto const* p = extended.ptr<std::uint8_t>(ty * tileSize.height + y) + tx * tileSize.width;
            int x = 0;
            for (; x + 4 <= tileSize.width; x += 4) {
                int const v0 = p[x], v1 = p[x + 1], v2 = p[x + 2], v3 = p[x + 3];
                ++sets[0][v0];
                ++sets[1][v1];
                ++sets[2][v2];
                ++sets[3][v3];
            }
            for (; x < tileSize.width; ++x)
                ++sets[0][p[x]];
        }
        int bins[BINS];
        for (int i = 0; i < BINS; ++i)
            bins[i] = sets[0][i] + sets[1][i] + sets[2][i] + sets[3][i];
        if (limit > 0) {
            int clipped = 0;
            for (int& bin : bins)
                if (bin > limit) {
                    clipped += bin - limit;
                    bin = limit;
                }
            int const batch = clipped / BINS;
            int residual = clipped - batch * BINS;
            for (int& bin : bins)
                bin += batch;
            if (residual != 0) {
                int const step = std::max(BINS / residual, 1);
                for (int i = 0; i < BINS && residual > 0; i += step, --residual)
                    ++bins[i];
            }
        }
        auto* table = tables.ptr<std::uint8_t>(k);
        int sum = 0;
        for (int i = 0; i < BINS; ++i) {
            sum += bins[i];
            table[i] = cv::saturate_cast<std::uint8_t>(sum * scale);
        }
    }
    return tables;
}

// The horizontal weights of each column and its two tiles, as the library's equaliser finds them.
struct Columns {
    std::vector<int> left, right;
    std::vector<float> weight, rest; // of the right tile, of the left one

    Columns(int cols, cv::Size tileSize) : left(cols), right(cols), weight(cols), rest(cols)
    {
        float const inverse = 1.0f / tileSize.width;
        for (int x = 0; x < cols; ++x) {
            float const txf = x * inverse - 0.5f;
            int const tx1 = cvFloor(txf);
            weight[x] = txf - tx1;
            rest[x] = 1.0f - weight[x];
            left[x] = std::max(tx1, 0);
            right[x] = std::min(tx1 + 1, TILES - 1);
        }
    }
};

// One pixel blended from the tables of its four tiles: the products and sums in the library's order, in single
// precision, rounded to the nearest byte (halves to even).
inline std::uint8_t Blend(std::uint8_t const* upper, std::uint8_t const* lower, Columns const& c, int x, int v,
                          float ya, float ya1)
{
    int const i1 = c.left[x] * BINS + v;
    int const i2 = c.right[x] * BINS + v;
    float const res = (upper[i1] * c.rest[x] + upper[i2] * c.weight[x]) * ya1 +
                      (lower[i1] * c.rest[x] + lower[i2] * c.weight[x]) * ya;
    return cv::saturate_cast<std::uint8_t>(res);
}

#if defined(FETCHWELL_AVX2)
bool HasAvx2()
{
    static bool const has = __builtin_cpu_supports("avx2");
    return has;
}

// The four table bytes of 32 pixels that share their tiles, into `out`: each table is read as sixteen runs of
// sixteen bytes by byte shuffles. A pixel's index less 16 k, raised by 0x70 with unsigned saturation, stays below
// 0x80 (a shuffle index) only for the run k that holds it; the shuffle gives 0 elsewhere.
__attribute__((target("avx2"))) inline void LookUp(__m256i v, __m256i const* const (&runs)[4], std::uint8_t* out)
{
    __m256i const bias = _mm256_set1_epi8(0x70);
    __m256i const sixteen = _mm256_set1_epi8(16);
    __m256i r0 = _mm256_setzero_si256(), r1 = r0, r2 = r0, r3 = r0;
    for (int k = 0; k < 16; ++k) {
        __m256i const index = _mm256_adds_epu8(v, bias);
        r0 = _mm256_or_si256(r0, _mm256_shuffle_epi8(_mm256_loadu_si256(runs[0] + k), index));
        r1 = _mm256_or_si256(r1, _mm256_shuffle_epi8(_mm256_loadu_si256(runs[1] + k), index));
        r2 = _mm256_or_si256(r2, _mm256_shuffle_epi8(_mm256_loadu_si256(runs[2] + k), index));
        r3 = _mm256_or_si256(r3, _mm256_shuffle_epi8(_mm256_loadu_si256(runs[3] + k), index));
        v = _mm256_sub_epi8(v, sixteen);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), r0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), r1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64), r2);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 96), r3);
}

// Eight bytes as floats.
__attribute__((target("avx2"))) inline __m256 Floats(std::uint8_t const* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<__m128i const*>(p))));
}

// The blend on 32 pixels a step, with the same single-precision operations in the same order (no fused
// multiply-adds: the target does not allow them), so the same bytes.
__attribute__((target("avx2"))) void InterpolateAvx2(cv::Mat const& src, cv::Mat& dst, cv::Mat const& tables,
                                                     cv::Size tileSize)
{
    int const cols = src.cols;
    Columns const c(cols, tileSize);
    // The runs of the places where a column's two tiles change.
    std::vector<int> starts;
    for (int x = 0; x < cols; ++x)
        if (x == 0 || c.left[x] != c.left[x - 1] || c.right[x] != c.right[x - 1])
            starts.push_back(x);
    starts.push_back(cols);
    // Each table as sixteen runs of sixteen bytes, each run in both 128-bit halves for the shuffles.
    std::vector<std::uint8_t> runs(static_cast<std::size_t>(tables.rows) * BINS * 2);
    for (int t = 0; t < tables.rows; ++t)
        for (int k = 0; k < 16; ++k)
            for (int half = 0; half < 2; ++half)
                std::copy_n(tables.ptr<std::uint8_t>(t) + 16 * k, 16, runs.data() + (t * 16 + k) * 32 + 16 * half);
    auto const tileRunsOf = [&](int tile) { return reinterpret_cast<__m256i const*>(runs.data() + tile * 16 * 32); };
    float const inverse = 1.0f / tileSize.height;
    for (int y = 0; y < src.rows; ++y) {
        auto const* s = src.ptr<std::uint8_t>(y);
        auto* d = dst.ptr<std::uint8_t>(y);
        float const tyf = y * inverse - 0.5f;
        int const ty1 = cvFloor(tyf);
        float const ya = tyf - ty1, ya1 = 1.0f - ya;
        int const upperRow = std::max(ty1, 0);
        int const lowerRow = std::min(ty1 + 1, TILES - 1);
        auto const* upper = tables.ptr<std::uint8_t>(upperRow * TILES);
        auto const* lower = tables.ptr<std::uint8_t>(lowerRow * TILES);
        __m256 const vya = _mm256_set1_ps(ya), vya1 = _mm256_set1_ps(ya1);
        for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
            int const from = starts[r], to = starts[r + 1];
            int const left = c.left[from], right = c.right[from];
            __m256i const* const tileRuns[4] = {tileRunsOf(upperRow * TILES + left),
                                                tileRunsOf(upperRow * TILES + right),
                                                tileRunsOf(lowerRow * TILES + left),
                                                tileRunsOf(lowerRow * TILES + right)};
            if (to - from < 32) {
                for (int x = from; x < to; ++x)
                    d[x] = Blend(upper, lower, c, x, s[x], ya, ya1);
                continue;
            }
            // The last block overlaps the one before it when the run is not a multiple of 32 wide.
            for (int next = from; next < to; next += 32) {
                int const x = std::min(next, to - 32);
                alignas(32) std::uint8_t bytes[4 * 32];
                LookUp(_mm256_loadu_si256(reinterpret_cast<__m256i const*>(s + x)), tileRuns, bytes);
                __m128i words[4];
                for (int g = 0; g < 4; ++g) {
                    __m256 const a = _mm256_loadu_ps(c.weight.data() + x + 8 * g);
                    __m256 const a1 = _mm256_loadu_ps(c.rest.data() + x + 8 * g);
                    __m256 const top = _mm256_add_ps(_mm256_mul_ps(Floats(bytes + 0 + 8 * g), a1),
                                                     _mm256_mul_ps(Floats(bytes + 32 + 8 * g), a));
                    __m256 const bottom = _mm256_add_ps(_mm256_mul_ps(Floats(bytes + 64 + 8 * g), a1),
                                                        _mm256_mul_ps(Floats(bytes + 96 + 8 * g), a));
                    __m256i const q =
                        _mm256_cvtps_epi32(_mm256_add_ps(_mm256_mul_ps(top, vya1), _mm256_mul_ps(bottom, vya)));
                    words[g] = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(words[0], words[1]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 16), _mm_packus_epi16(words[2], words[3]));
            }
        }
    }
}
#endif

} // namespace

void EqualiseContrastLimited(cv::Mat const& src, cv::Mat& dst, double clipLimit)
{
    CV_Assert(src.type() == CV_8UC1);
#if defined(FETCHWELL_AVX2)
    if (HasAvx2() && !src.empty()) {
        cv::Size tileSize;
        cv::Mat const tables = TileTables(src, clipLimit, tileSize);
        dst.create(src.size(), src.type());
        InterpolateAvx2(src, dst, tables, tileSize);
        return;
    }
#endif
    cv::createCLAHE(clipLimit, cv::Size(TILES, TILES))->apply(src, dst);
}

} // namespace Kelvor::Proc
