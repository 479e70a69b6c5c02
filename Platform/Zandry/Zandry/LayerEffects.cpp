#include "Zandry/LayerEffects.h"
#include "Zandry/PlaneMat.h"

#include "Zandry/ChannelTables.h"
#include "Zandry/LayerEffect.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsEffectAlphaExtractor.h"
#include "Zandry/SettingsEffectAlphaInserter.h"
#include "Zandry/SettingsEffectBlur.h"
#include "Zandry/SettingsEffectColorBalance.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"
#include "Zandry/SettingsEffectPosterize.h"

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/DataVideoTools.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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
#endif

namespace Kelvor::Proc {
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
#define ZANDRY_BLEND_AVX2 1

bool HasAvx2()
{
    static bool const has = __builtin_cpu_supports("avx2");
    return has;
}

// The blender's mix of 32 bytes a step where the processor has 256-bit integer vectors, with the 128-bit kernel's
// arithmetic (unpacks and packs work within each 128-bit half, so the packs put back the order the unpacks took
// apart); returns how many bytes were done.
// x = s a + t (255 - a) + 127 stays below 65535, where (x * 0x8081) >> 23, the high word of the product shifted
// by 7, is x / 255 (as (x + 1 + (x >> 8)) >> 8 is).
__attribute__((target("avx2"))) inline __m256i Mix256(__m256i sv, __m256i tv, __m256i wv)
{
    __m256i const x =
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(sv, wv),
                                          _mm256_mullo_epi16(tv, _mm256_sub_epi16(_mm256_set1_epi16(255), wv))),
                         _mm256_set1_epi16(127));
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

__attribute__((target("avx2"))) int MixRowAvx2(std::uint8_t* t, std::uint8_t const* b, std::uint8_t const* s,
                                               std::uint8_t const* w, int n)
{
    __m256i const zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        __m256i const sv = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(s + i));
        __m256i const tv = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(b + i));
        __m256i const wv = _mm256_loadu_si256(reinterpret_cast<__m256i const*>(w + i));
        __m256i const lo =
            Mix256(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(tv, zero), _mm256_unpacklo_epi8(wv, zero));
        __m256i const hi =
            Mix256(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(tv, zero), _mm256_unpackhi_epi8(wv, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool HasSsse3()
{
    static bool const has = __builtin_cpu_supports("ssse3");
    return has;
}

// Each of 16 mask bytes three times over, for 16 pixels of three bytes, a step; returns how many pixels were done.
__attribute__((target("ssse3"))) int TripleBytesSsse3(std::uint8_t* w, std::uint8_t const* m, int n)
{
    __m128i masks[3];
    for (int block = 0; block < 3; ++block) {
        alignas(16) std::int8_t lanes[16];
        for (int j = 0; j < 16; ++j)
            lanes[j] = static_cast<std::int8_t>((16 * block + j) / 3);
        masks[block] = _mm_load_si128(reinterpret_cast<__m128i const*>(lanes));
    }
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(m + x));
        for (int block = 0; block < 3; ++block)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 3 * x + 16 * block), _mm_shuffle_epi8(v, masks[block]));
    }
    return x;
}
#endif

using PlaneMat::ClampRound;
using PlaneMat::Describe;
using PlaneMat::Wrap;

using Table = std::array<std::uint8_t, 256>;

std::size_t FormatPlanes(IDataVideo const& frame)
{
    return static_cast<std::size_t>(Describe(frame.GetPixelFormat()).planeCount);
}

// Copies the extra planes (alpha masks) of `source` onto `target`.
void CopyExtraPlanes(IDataVideo const& source, IDataVideo& target)
{
    for (std::size_t i = FormatPlanes(source); i < source.GetPlaneCount(); ++i)
        target.SetExtraPlane(i, source.GetPlane(i));
}

bool IsPackedRgb(PixFmtDescription const& d)
{
    return !d.isPlanarYuv && !d.hasPalette && d.red >= 0;
}

// Runs `apply(source plane, target plane, index)` over the planes of the format into a new frame; `apply`
// writes the whole target plane.
template <class Apply>
SP<IDataVideo> MapPlanes(SP<IDataVideo> const& frame, IFactoryDataVideo const& frames, Apply apply)
{
    auto const& d = Describe(frame->GetPixelFormat());
    if (d.hasPalette)
        VELMORA_THROW(ProcException, std::string("Frames in ") + d.name + " are not supported here");
    auto result = frames.CreateFrameUnfilled(frame->GetPixelFormat(), frame->GetFrameInfo());
    SP<IDataVideo const> source(frame);
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i)
        apply(Wrap(source->GetPlane(i)), Wrap(result->GetPlane(i)), i);
    CopyExtraPlanes(*source, *result);
    return result;
}

// The image blender: the second frame laid over the first at (x, y) with opacity value / 255, further
// scaled per pixel by the second frame's extra planes (plane 0 for full-size planes, plane 1 when present
// for chroma planes) or, without them, by its own alpha.
class ImageBlender final : public FramePairEffect<SettingsEffectImageBlender> {
    void WorkOn(SP<IDataVideo>& frame, SP<IDataVideo const> const& secondIn) override
    {
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.hasPalette)
            VELMORA_THROW(ProcException, std::string("The blender does not blend frames in ") + d.name);
        SP<IDataVideo const> second = secondIn;
        if (second->GetPixelFormat() != frame->GetPixelFormat()) {
            auto converted = ConvertPixelFormat(second, frame->GetPixelFormat(), Color::Black(), *m_frames);
            CopyExtraPlanes(*second, *converted);
            second = converted;
        }
        int const opacity = std::clamp(m_settings.opacity, 0, 255);
        // The blend goes into a new frame: every plane is either blended in full or copied first.
        SP<IDataVideo const> const base(frame);
        auto result = m_frames->CreateFrameUnfilled(frame->GetPixelFormat(), frame->GetFrameInfo());
        result->SetAttribute(0, base->GetAttribute(0));
        result->SetAttribute(1, base->GetAttribute(1));
        CopyExtraPlanes(*base, *result);
        bool const keepAlpha = m_settings.mode != SettingsEffectImageBlender::Normal;
        std::size_t const planes = static_cast<std::size_t>(d.planeCount);
        bool const hasMask = second->GetPlaneCount() > planes;
        for (std::size_t i = 0; i < planes; ++i) {
            bool const isAlphaPlane = d.isPlanarYuv && i == 3;
            if (isAlphaPlane && keepAlpha) {
                CopyPlane(base->GetPlane(i), result->GetPlane(i));
                continue;
            }
            bool const chroma = d.isPlanarYuv && (i == 1 || i == 2);
            PlaneConst mask{};
            if (hasMask)
                mask = second->GetPlane(chroma && second->GetPlaneCount() > planes + 1 ? planes + 1 : planes);
            else if (d.isPlanarYuv && d.hasAlpha)
                mask = second->GetPlane(3);
            int const sx = chroma ? d.log2ChromaW : 0;
            int const sy = chroma ? d.log2ChromaH : 0;
            BlendPlane(result->GetPlane(i), base->GetPlane(i), second->GetPlane(i), mask, sx, sy, opacity, d,
                       keepAlpha || d.isPlanarYuv);
        }
        frame = result;
    }

    // target = the blend of source over below; where source does not reach, target is a copy of below.
    void BlendPlane(Plane const& target, PlaneConst const& below, PlaneConst const& source, PlaneConst const& mask,
                    int sx, int sy, int opacity, PixFmtDescription const& d, bool keepAlphaByte) const
    {
        int const bpp = target.bytesPerPixel;
        int const ox = m_settings.x >> sx;
        int const oy = m_settings.y >> sy;
        int const x0 = std::max(ox, 0);
        int const y0 = std::max(oy, 0);
        int const x1 = std::min(target.Width(), ox + source.Width());
        int const y1 = std::min(target.rows, oy + source.rows);
        bool const packedAlpha = !d.isPlanarYuv && d.alpha >= 0;
        // a = opacity * alpha / 255 for every alpha byte.
        std::uint8_t weight[256];
        for (int alpha = 0; alpha < 256; ++alpha)
            weight[alpha] = static_cast<std::uint8_t>(opacity * alpha / 255);
        bool const full = x0 == 0 && y0 == 0 && x1 == target.Width() && y1 == target.rows;
        if (!full)
            CopyPlane(below, target);
        if (x1 <= x0)
            return;
        int const n = x1 - x0;
        // The weight of every byte of a row; a kept alpha byte weighs 0, which leaves it as it is.
        std::vector<std::uint8_t> weights(static_cast<std::size_t>(n) * bpp, weight[255]);
        bool const perPixel = mask.data || packedAlpha;
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* t = target.GetOffsetPtr(x0, y);
            std::uint8_t const* b = full ? below.GetOffsetPtr(x0, y) : t;
            std::uint8_t const* s = source.GetOffsetPtr(x0 - ox, y - oy);
            std::uint8_t const* m = mask.data ? mask.data + ((y - oy) << sy) * mask.stride : nullptr;
            if (perPixel && m && !packedAlpha)
                MaskWeights(weights.data(), m + ((x0 - ox) << sx), n, sx, bpp, weight);
            else if (perPixel)
                for (int x = 0; x < n; ++x) {
                    int const a = weight[m ? m[(x + x0 - ox) << sx] : s[x * bpp + d.alpha]];
                    for (int c = 0; c < bpp; ++c)
                        weights[x * bpp + c] = static_cast<std::uint8_t>(a);
                    if (packedAlpha && keepAlphaByte)
                        weights[x * bpp + d.alpha] = 0;
                }
            MixRow(t, b, s, weights.data(), n * bpp);
        }
    }

    // The weights of n pixels of bpp bytes from a mask read at every (1 << sx)-th byte: the common cases in whole
    // groups of bytes.
    static void MaskWeights(std::uint8_t* w, std::uint8_t const* m, int n, int sx, int bpp, std::uint8_t const* weight)
    {
        // At full opacity every weight is the mask byte itself.
        if (weight[255] == 255 && bpp == 1 && sx <= 1) {
            MaskBytes(w, m, n, sx);
            return;
        }
        if (weight[255] == 255 && bpp == 3 && sx == 0) {
            int x = 0;
#if defined(ZANDRY_BLEND_AVX2)
            if (HasSsse3())
                x = TripleBytesSsse3(w, m, n);
#endif
            for (; x < n; ++x)
                w[3 * x] = w[3 * x + 1] = w[3 * x + 2] = m[x];
            return;
        }
        if (sx == 0 && bpp == 1) {
            for (int x = 0; x < n; ++x)
                w[x] = weight[m[x]];
            return;
        }
        if (sx == 0 && bpp == 3) {
            int x = 0;
            for (; x + 4 <= n; x += 4) {
                std::uint8_t const a[4] = {weight[m[x]], weight[m[x + 1]], weight[m[x + 2]], weight[m[x + 3]]};
                std::uint8_t const out[12] = {a[0], a[0], a[0], a[1], a[1], a[1], a[2], a[2], a[2], a[3], a[3], a[3]};
                std::memcpy(w + 3 * x, out, 12);
            }
            for (; x < n; ++x)
                w[3 * x] = w[3 * x + 1] = w[3 * x + 2] = weight[m[x]];
            return;
        }
        if (bpp == 1) {
            // A chroma plane of one byte a sample reads every (1 << sx)-th byte of the mask.
            for (int x = 0; x < n; ++x)
                w[x] = weight[m[x << sx]];
            return;
        }
        for (int x = 0; x < n; ++x)
            std::memset(w + x * bpp, weight[m[x << sx]], static_cast<std::size_t>(bpp));
    }

    // w[x] = m[x << sx] for n bytes, sx 0 or 1.
    static void MaskBytes(std::uint8_t* w, std::uint8_t const* m, int n, int sx)
    {
        if (sx == 0) {
            std::memcpy(w, m, static_cast<std::size_t>(n));
            return;
        }
        int x = 0;
#if defined(__SSE2__)
        // The even bytes of 32 mask bytes: the low byte of each word, packed. The last block stops short of the
        // row's end, which may lie just past the last byte read.
        __m128i const low = _mm_set1_epi16(0xff);
        for (; x + 16 < n; x += 16) {
            __m128i const a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<__m128i const*>(m + 2 * x)), low);
            __m128i const b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<__m128i const*>(m + 2 * x + 16)), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w + x), _mm_packus_epi16(a, b));
        }
#endif
        for (; x < n; ++x)
            w[x] = m[2 * x];
    }

    // t[i] = Mix(s[i], b[i], w[i]) over n bytes; t may be b.
    static void MixRow(std::uint8_t* t, std::uint8_t const* b, std::uint8_t const* s, std::uint8_t const* w, int n)
    {
        int i = 0;
#if defined(ZANDRY_BLEND_AVX2)
        if (HasAvx2())
            i = MixRowAvx2(t, b, s, w, n);
#endif
#if defined(__SSE2__)
        __m128i const zero = _mm_setzero_si128();
        __m128i const full = _mm_set1_epi16(255);
        __m128i const half = _mm_set1_epi16(127);
        __m128i const one = _mm_set1_epi16(1);
        // x = s a + t (255 - a) + 127 stays below 65536, where (x + 1 + (x >> 8)) >> 8 is x / 255.
        auto const mix = [&](__m128i sv, __m128i tv, __m128i wv) {
            __m128i const x =
                _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sv, wv), _mm_mullo_epi16(tv, _mm_sub_epi16(full, wv))),
                              half);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        for (; i + 16 <= n; i += 16) {
            __m128i const sv = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s + i));
            __m128i const tv = _mm_loadu_si128(reinterpret_cast<__m128i const*>(b + i));
            __m128i const wv = _mm_loadu_si128(reinterpret_cast<__m128i const*>(w + i));
            __m128i const lo =
                mix(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(tv, zero), _mm_unpacklo_epi8(wv, zero));
            __m128i const hi =
                mix(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(tv, zero), _mm_unpackhi_epi8(wv, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(t + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i)
            t[i] = Mix(s[i], b[i], w[i]);
    }

    static std::uint8_t Mix(int source, int target, int a)
    {
        return static_cast<std::uint8_t>((source * a + target * (255 - a) + 127) / 255);
    }
};

// The blur: algorithm 0 is a Gaussian of sigma radius, 1 a box of 2 radius + 1; a zero vertical radius
// takes the horizontal one.
class Blur final : public OneInputEffect<SettingsEffectBlur> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        double const rx = std::max(m_settings.radiusX, 0.0);
        double const ry = m_settings.radiusY > 0 ? m_settings.radiusY : rx;
        auto const algorithm = m_settings.algorithm;
        if (algorithm != SettingsEffectBlur::Gaussian && algorithm != SettingsEffectBlur::Box)
            VELMORA_THROW(ProcException, "The blur algorithm " + std::to_string(algorithm) + " is not supported");
        if (!frame || (rx <= 0 && ry <= 0))
            return;
        frame = MapPlanes(frame, *m_frames, [&](cv::Mat const& source, cv::Mat target, std::size_t) {
            if (source.empty())
                return;
            if (algorithm == SettingsEffectBlur::Gaussian)
                cv::GaussianBlur(source, target, cv::Size(0, 0), std::max(rx, 1e-3), std::max(ry, 1e-3));
            else
                cv::blur(source, target,
                         cv::Size(2 * static_cast<int>(std::lround(rx)) + 1,
                                  2 * static_cast<int>(std::lround(ry)) + 1));
        });
    }
};

// The colour balance: a 256-entry table per colour channel from the nine integers of its settings.
class ColorBalance final : public OneInputEffect<SettingsEffectColorBalance> {
public:
    using OneInputEffect::OneInputEffect;

    static Table Build(std::array<int, 9> const& v, int channel)
    {
        double const shift = (v[0] + (channel < 0 ? 0 : v[1 + channel])) * 2.55;
        int const lift = v[4] + (channel < 0 ? 0 : v[5 + channel]);
        double const power = 100.0 / std::max(100 + lift, 1);
        double const amount = v[8] / 100.0;
        Table table{};
        for (int i = 0; i < 256; ++i) {
            double const corrected = 255.0 * std::pow(i / 255.0, power) + shift;
            table[i] = ClampRound(i + (corrected - i) * amount);
        }
        return table;
    }

private:
    void Work(SP<IDataVideo>& frame) override
    {
        if (!frame || m_settings.values[8] == 0)
            return;
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.hasPalette)
            VELMORA_THROW(ProcException, std::string("The colour balance does not take frames in ") + d.name);
        auto const& v = m_settings.values;
        if (IsPackedRgb(d)) {
            int const bpp = d.bytesPerPixel[0];
            std::array<Table, 3> const tables{Build(v, 0), Build(v, 1), Build(v, 2)};
            int const position[3] = {d.red, d.green, d.blue};
            if (d.red < 3 && d.green < 3 && d.blue < 3) {
                std::array<Table const*, 3> byPosition{};
                for (int k = 0; k < 3; ++k)
                    byPosition[static_cast<std::size_t>(position[k])] = &tables[k];
                auto result = m_frames->CreateFrameUnfilled(frame->GetPixelFormat(), frame->GetFrameInfo());
                SP<IDataVideo const> const source(frame);
                ApplyChannelTables(source->GetPlane(0), result->GetPlane(0), bpp, *byPosition[0], *byPosition[1],
                                   *byPosition[2]);
                CopyExtraPlanes(*source, *result);
                frame = result;
                return;
            }
            cv::Mat lut(1, 256, CV_8UC(bpp));
            for (int i = 0; i < 256; ++i)
                for (int c = 0; c < bpp; ++c)
                    lut.ptr<std::uint8_t>()[i * bpp + c] = static_cast<std::uint8_t>(i);
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 256; ++i)
                    lut.ptr<std::uint8_t>()[i * bpp + position[k]] = tables[k][i];
            frame = MapPlanes(frame, *m_frames, [&](cv::Mat const& s, cv::Mat t, std::size_t) { cv::LUT(s, lut, t); });
            return;
        }
        // Luma formats: only the neutral part of the correction applies, to the luma.
        Table const neutral = Build(v, -1);
        cv::Mat const lut(1, 256, CV_8U, const_cast<std::uint8_t*>(neutral.data()));
        frame = MapPlanes(frame, *m_frames, [&](cv::Mat const& s, cv::Mat t, std::size_t i) {
            if (i == 0)
                cv::LUT(s, lut, t);
            else
                s.copyTo(t);
        });
    }
};

// The alpha extractor: a grey frame of the frame's alpha (255 where it has none).
class AlphaExtractor final : public FrameEffect<SettingsEffectAlphaExtractor> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& d = Describe(frame->GetPixelFormat());
        auto result = m_frames->CreateFrameUnfilled(PIX_FMT_GRAY8, frame->GetFrameInfo());
        SP<IDataVideo const> source(frame);
        cv::Mat target = Wrap(result->GetPlane(0));
        if (d.isPlanarYuv && d.hasAlpha)
            Wrap(source->GetPlane(3)).copyTo(target);
        else if (!d.isPlanarYuv && d.alpha >= 0)
            cv::extractChannel(Wrap(source->GetPlane(0)), target, d.alpha);
        else
            target.setTo(255);
        frame = result;
    }
};

// The extra-alpha extractor: the mask (plane 0 of the frame) as the second alpha plane for frames of its
// pixel format, each pixel the mean of the chroma block it lies in; a copy for formats of full chroma.
class ExtraAlphaExtractor final : public FrameEffect<SettingsEffectExtraAlphaExtractor> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const* target = PixFmtDescription::Find(static_cast<PixFmt>(m_settings.pixelFormat));
        auto const info = frame->GetFrameInfo();
        auto result = m_frames->CreateFrameUnfilled(PIX_FMT_GRAY8, info);
        SP<IDataVideo const> source(frame);
        cv::Mat const mask = Wrap(source->GetPlane(0));
        cv::Mat out = Wrap(result->GetPlane(0));
        if (mask.channels() != 1)
            VELMORA_THROW(ProcException, "The extra-alpha extractor takes a mask of one byte a pixel");
        int const sx = target && target->isPlanarYuv ? target->log2ChromaW : 0;
        int const sy = target && target->isPlanarYuv ? target->log2ChromaH : 0;
        if ((sx == 0 && sy == 0) || mask.empty()) {
            mask.copyTo(out);
        } else {
            cv::Mat block;
            cv::resize(mask, block, cv::Size(target->PlaneWidth(1, mask.cols), target->PlaneHeight(1, mask.rows)), 0, 0,
                       cv::INTER_AREA);
            cv::resize(block, out, out.size(), 0, 0, cv::INTER_NEAREST);
        }
        frame = result;
    }
};

// The alpha inserter: plane 0 of the second frame becomes the first frame's alpha, or its extra plane 0
// when its format holds no alpha.
class AlphaInserter final : public FramePairEffect<SettingsEffectAlphaInserter> {
    void WorkOn(SP<IDataVideo>& frame, SP<IDataVideo const> const& mask) override
    {
        if (!(frame->GetFrameInfo().width == mask->GetFrameInfo().width &&
              frame->GetFrameInfo().height == mask->GetFrameInfo().height))
            VELMORA_THROW(ProcException, "The alpha to insert differs in size from the frame");
        auto const& d = Describe(frame->GetPixelFormat());
        auto result = frame->Clone(IDataVideo::CloneDeep);
        cv::Mat const alpha = Wrap(mask->GetPlane(0));
        if (alpha.channels() != 1)
            VELMORA_THROW(ProcException, "The alpha to insert must hold one byte a pixel");
        if (d.isPlanarYuv && d.hasAlpha) {
            alpha.copyTo(Wrap(result->GetPlane(3)));
        } else if (!d.isPlanarYuv && d.alpha >= 0) {
            cv::Mat target = Wrap(result->GetPlane(0));
            cv::insertChannel(alpha, target, d.alpha);
        } else {
            result->SetExtraPlane(static_cast<std::size_t>(d.planeCount), mask->GetPlane(0));
        }
        frame = result;
    }
};

// The posterize: every colour sample falls to one of colorsNumber levels; with levelIndex, plane 0 holds
// the level index of each pixel's luma.
class Posterize final : public FrameEffect<SettingsEffectPosterize> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        int const n = std::clamp(m_settings.colorsNumber, 1, 256);
        Table index{}, level{};
        for (int i = 0; i < 256; ++i) {
            index[i] = static_cast<std::uint8_t>(i * n / 256);
            level[i] = n > 1 ? static_cast<std::uint8_t>(index[i] * 255 / (n - 1)) : 0;
        }
        auto const& d = Describe(frame->GetPixelFormat());
        if (m_settings.levelIndex && IsPackedRgb(d)) {
            auto grey = ConvertPixelFormat(SP<IDataVideo const>(frame), PIX_FMT_GRAY8, Color::Black(), *m_frames);
            cv::Mat plane = Wrap(grey->GetPlane(0));
            cv::LUT(plane.clone(), cv::Mat(1, 256, CV_8U, index.data()), plane);
            frame = grey;
            return;
        }
        bool const lumaOnly = d.isPlanarYuv || d.format == PIX_FMT_GRAY8;
        cv::Mat const indexLut(1, 256, CV_8U, index.data());
        cv::Mat const levelLut(1, 256, CV_8U, level.data());
        frame = MapPlanes(frame, *m_frames, [&](cv::Mat const& s, cv::Mat t, std::size_t i) {
            bool const alphaPlane = d.isPlanarYuv && i == 3;
            if ((lumaOnly && i > 0) || alphaPlane)
                s.copyTo(t);
            else if (m_settings.levelIndex)
                cv::LUT(s, indexLut, t);
            else if (s.channels() == 1)
                cv::LUT(s, levelLut, t);
            else
                PosterizePacked(s, t, level, d);
        });
    }

    static void PosterizePacked(cv::Mat const& s, cv::Mat& t, Table const& level, PixFmtDescription const& d)
    {
        int const bpp = static_cast<int>(s.elemSize());
        cv::Mat lut(1, 256, CV_8UC(bpp));
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < bpp; ++c)
                lut.ptr<std::uint8_t>()[i * bpp + c] = c == d.alpha ? static_cast<std::uint8_t>(i) : level[i];
        cv::LUT(s, lut, t);
    }
};

} // namespace

void RegisterLayerEffects(IEffectRegistrar& registrar)
{
    auto const& name = ImplNames::DEFAULT;
    registrar.RegisterTwoInput(&SettingsEffectImageBlender::CLASS_ID, name,
                               &MakeLayerEffect<ImageBlender, ITwoInputEffectVideo>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectBlur::CLASS_ID, name, &MakeLayerEffect<Blur>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectColorBalance::CLASS_ID, name, &MakeLayerEffect<ColorBalance>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectAlphaExtractor::CLASS_ID, name, &MakeLayerEffect<AlphaExtractor>,
                               nullptr);
    registrar.RegisterOneInput(&SettingsEffectExtraAlphaExtractor::CLASS_ID, name,
                               &MakeLayerEffect<ExtraAlphaExtractor>, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectAlphaInserter::CLASS_ID, name,
                               &MakeLayerEffect<AlphaInserter, ITwoInputEffectVideo>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectPosterize::CLASS_ID, name, &MakeLayerEffect<Posterize>, nullptr);
}

} // namespace Kelvor::Proc
