/*
 * Blurs a picture with the shape of a lens aperture and blends the result with the sharp photo.
 * SetSettings configures the shape generator and the blender and has to run before frames arrive.
 * For a frame, ProcessInternalCSC brings a copy to working size, lets PrepareKernel turn the
 * generated shape into weights if none are ready, and has Convolve add them up through AddTaps
 * over a mirrored float copy. The blur is then scaled back, ApplyMaskTable makes a mask from its
 * grey levels, and the blender combines blur, photo and mask. The kernel, its size and its sum are
 * shared state that lasts between frames.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectBlurBokeh.h"
#include "Dialmora/SettingsEffectVideoGenerator.h"
#include "Trivane/EffectException.h"
#include "Trivane/FilterException.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <xmmintrin.h>

namespace Kelvor::Proc {
namespace {

// Both formats are packed with three bytes to a pixel. Convolve treats the three channels alike,
// so the order of red and blue does not matter to it.
std::vector<PixFmt> const g_allowedPixelFormatsBlurBokeh{PIX_FMT_RGB24, PIX_FMT_BGR24};
// Also the number of floats per pixel in the padded copy, so column offsets there are multiples of
// it.
constexpr int BYTES = 3;
// Limits the sides of the kernel as well as those of the working picture. The convolution is
// direct, so its cost grows with the number of pixels times the number of weights.
constexpr int WORKING_SIZE = 512;

// Truncates toward zero, held to the int range like RoundHalfAway.
int Truncate(double value)
{
    // NaN passes through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(
        std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// The lens blur: a copy of at most 512 x 512 pixels is convolved with the aperture shape, highlights boosted
// in both so that bright spots open into discs, scaled back and laid under the photo through a mask that lets
// the blur show where it is bright.
class BlurBokeh : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectBlurBokeh> {
public:
    // The constructor argument is moved into the base, so the helpers are created through the
    // base's factory member. Only the converter and the alpha extractor have fixed settings; the
    // generator and the blender get theirs in SetSettings, the resizers while a frame is
    // processed.
    BlurBokeh(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC(std::move(factory_), frameFactory_),
          shapeGenerator(One(SettingsEffectVideoGenerator::CLASS_ID)), greyConverter(Details::CreateConverter(factory)),
          outputResizer(One(SettingsResizer::CLASS_ID)), workingResizer(One(SettingsResizer::CLASS_ID)),
          shapeResizer(One(SettingsResizer::CLASS_ID)),
          imageBlender(factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>())),
          alphaExtractor(One(SettingsEffectExtraAlphaExtractor::CLASS_ID))
    {
        greyConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_GRAY8})));
        alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(PIX_FMT_RGB24)));
    }

    void SetSettings(SettingsEffectBlurBokeh const& s) override
    {
        // Equal settings keep the finished kernel, which is costly to rebuild. The helpers below
        // are configured either way, so a first call that passes the default values still reaches
        // them.
        if (!(s == settings)) {
            Reset();
            settings = s;
        }
        shapeGenerator->SetSettings(static_cast<Settings const&>(settings.generator));
        imageBlender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, BlendLevel(), SettingsEffectImageBlender::Multiply)));
    }
    using EffectBaseCSC::SetSettings;

    void Reset() override
    {
        EffectBaseCSC::Reset();
        kernelReady = false;
    }

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowedPixelFormatsBlurBokeh; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(FilterException, "The bokeh blur needs a frame of at least one pixel");
        // lastInfo starts as zeros, which the size check above rules out for a real frame, so the
        // first frame configures both resizers. It has to be assigned before Target is called,
        // because Target takes the aspect ratio from it.
        if (!(info == lastInfo)) {
            lastInfo = info;
            auto const [workingWidth, workingHeight] = WorkingSize(info, WORKING_SIZE);
            workingResizer->SetSettings(static_cast<Settings const&>(Target(workingWidth, workingHeight)));
            // The target size is rounded up to even numbers, for example 641 x 480 to 642 x 480.
            // The extra column or row is cut off again after the resize.
            outputResizer->SetSettings(
                static_cast<Settings const&>(Target(static_cast<int>(info.width + info.width % 2),
                                                    static_cast<int>(info.height + info.height % 2))));
        }
        // A second pointer, so that frame still refers to the sharp photo when the blender needs
        // it.
        SP<IDataVideo> working = frame;
        workingResizer->Process(working);
        int const w = static_cast<int>(working->GetFrameInfo().width);
        int const h = static_cast<int>(working->GetFrameInfo().height);
        if (!kernelReady)
            PrepareKernel(w, h);
        int const kw = static_cast<int>(kernelInfo.width);
        int const kh = static_cast<int>(kernelInfo.height);
        // Convolve relies on this check: its mirrored borders read up to half a kernel, rounded
        // up, inward from the image edge, and a smaller picture would not have those pixels.
        if (w <= kw || h <= kh)
            BOOST_THROW_EXCEPTION(
                AddStack(EffectException() << TagTranscodingErrorCode(TranscodingErrors::FrameSmallerThanKernel)));

        SP<IDataVideo> output = Convolve(SP<IDataVideo const>(working), w, h, kw, kh);
        outputResizer->Process(output);
        auto const outInfo = output->GetFrameInfo();
        if (outInfo.width > info.width || outInfo.height > info.height)
            output->SetRegion(0, 0, static_cast<int>(info.width), static_cast<int>(info.height));

        // The mask is made from the blurred picture, not from the photo, so it follows the discs
        // that bright spots have opened into. If the converter hands back the same object, it is
        // cloned, since ApplyMaskTable writes in place and would otherwise change the blur itself.
        SP<IDataVideo> mask = output;
        greyConverter->Process(mask);
        if (mask == output)
            mask = SP<IDataVideo const>(output)->Clone(IDataVideo::CloneDeep);
        ApplyMaskTable(mask->GetPlane(0));
        SP<IDataVideo> alpha = mask;
        // The extractor must run after the table has been applied, so that the alpha plane comes
        // from the final mask levels.
        alphaExtractor->Process(alpha);
        // The photo travels with the mask as extra planes; it is a new object so the caller's frame is not touched.
        SP<IDataVideo> photo = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneShared);
        // The extra planes are numbered from the end of the format's own planes, the grey mask
        // first and the alpha after it.
        std::size_t const planes = static_cast<std::size_t>(DescribeFormat(photo->GetPixelFormat()).planeCount);
        photo->SetExtraPlane(planes, SP<IDataVideo const>(mask)->GetPlane(0));
        photo->SetExtraPlane(planes + 1, SP<IDataVideo const>(alpha)->GetPlane(0));
        imageBlender->Process(output, photo);
        // The caller's pointer is replaced only here, so an exception in an earlier step leaves it
        // on the input frame.
        frame = output;
    }

private:
    SP<IOneInputEffectVideo> One(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    // The blend setting runs opposite to the level: 0 gives 255, 1 gives 0, and 0.25 gives 191.25,
    // cut to 191. The blender and the mask table both use this value, so they agree.
    int BlendLevel() const { return static_cast<int>(static_cast<std::uint8_t>(Truncate(255 - 255 * settings.blend))); }

    SettingsResizer Target(int width, int height) const
    {
        SettingsResizer s;
        s.width = width;
        s.height = height;
        s.aspectNumerator = static_cast<int>(lastInfo.aspectNumerator);
        s.aspectDenominator = static_cast<int>(lastInfo.aspectDenominator);
        return s;
    }

    // Builds the weights from the generator's picture, scaled so that its shorter side is
    // shapeSize times the shorter side of the working picture. With a 512 x 384 working picture,
    // shapeSize 0.1 and a 100 x 100 shape, the factor is 0.384 and the kernel 38 x 38.
    void PrepareKernel(int w, int h)
    {
        SP<IDataVideo> shape;
        shapeGenerator->Process(shape);
        if (!shape || shape->GetFrameInfo().width == 0 || shape->GetFrameInfo().height == 0)
            VELMORA_THROW(FilterException, "The bokeh blur's shape generator made no shape");
        auto const shapeInfo = shape->GetFrameInfo();
        double const s = std::min(w, h) * settings.shapeSize / std::min(shapeInfo.width, shapeInfo.height);
        SettingsResizer sized;
        // The lower limit of 1 keeps a tiny shape size from asking for an empty picture.
        sized.width = std::clamp(RoundHalfAway(shapeInfo.width * s), 1, WORKING_SIZE);
        sized.height = std::clamp(RoundHalfAway(shapeInfo.height * s), 1, WORKING_SIZE);
        shapeResizer->SetSettings(static_cast<Settings const&>(sized));
        shapeResizer->Process(shape);
        greyConverter->Process(shape);
        kernelInfo = shape->GetFrameInfo();
        // The shape is grey by now, one byte to a pixel, so rowBytes equals the kernel width.
        // AddTaps depends on that when it splits a weight's index into row and column.
        PlaneConst const plane = SP<IDataVideo const>(shape)->GetPlane(0);
        std::size_t const n = static_cast<std::size_t>(plane.rowBytes) * plane.rows;
        std::vector<float> weights(n);
        float sum = 0;
        float const threshold = static_cast<float>(settings.shapeThreshold);
        float const gain = static_cast<float>(settings.shapeGain);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x) {
                // With a threshold of 0.5 and a gain of 2, level 204 becomes 0.8 and then 1.6,
                // while level 102 stays at 0.4.
                float v = plane.data[y * plane.stride + x] / 255.0f;
                if (v > threshold)
                    v *= gain;
                // Stored turned by half a turn, so that adding shifted rows convolves with the shape.
                weights[n - 1 - (static_cast<std::size_t>(y) * plane.rowBytes + x)] = v;
                sum += v;
            }
        // A shape without weight (all black, or a gain that cancels it) would divide by zero below.
        if (!(sum > 0) || !std::isfinite(sum))
            VELMORA_THROW(FilterException, "The bokeh blur's shape has no positive weight");
        kernel = std::move(weights);
        kernelSum = sum;
        // Set last, so that an exception above leaves it false and the next frame builds the
        // kernel again.
        kernelReady = true;
    }

    // Works on floats in the range 0 to 1, beyond it where the gain applies. The padded copy is
    // larger than the image by one kernel width and height, so a tap never reads outside it,
    // whichever output it serves. The accumulators start with the boosted image, and AddTaps adds
    // to them.
    SP<IDataVideo> Convolve(SP<IDataVideo const> const& working, int w, int h, int kw, int kh) const
    {
        int const pw = w + kw;
        int const ph = h + kh;
        std::size_t const rowValues = static_cast<std::size_t>(pw) * BYTES;
        // Rounds the row length up to a multiple of 8 floats: a width of 100 gives 300 values and
        // a row of 304.
        std::size_t const accValues = static_cast<std::size_t>(w * BYTES + 7) / 8 * 8;
        std::vector<float> padded(rowValues * ph, 0.0f);
        std::vector<float> acc(accValues * h, 0.0f);
        int const left = kw / 2;
        int const top = kh / 2;
        float const threshold = static_cast<float>(settings.imageThreshold);
        float const gain = static_cast<float>(settings.imageGain);
        PlaneConst const source = working->GetPlane(0);
        for (int y = 0; y < h; ++y) {
            float* row = &padded[(top + y) * rowValues + left * BYTES];
            for (int i = 0; i < w * BYTES; ++i) {
                float v = source.data[y * source.stride + i] / 255.0f;
                if (v > threshold)
                    v *= gain;
                row[i] = v;
            }
            std::copy(row, row + w * BYTES, &acc[y * accValues]);
        }
        // Borders mirror the image without repeating its edge pixel; the widths are below the image's.
        for (int y = top; y < top + h; ++y) {
            // For a kernel 5 wide, left is 2 and the image starts at column 2. Column 1 then
            // copies column 3 and column 0 copies column 4, so column 2 itself is not repeated.
            // The right side gets the remaining kw - left columns.
            float* row = &padded[y * rowValues];
            for (int j = 0; j < left; ++j)
                std::copy_n(row + (2 * left - j) * BYTES, BYTES, row + j * BYTES);
            int const last = left + w - 1;
            for (int i = 1; i <= kw - left; ++i)
                std::copy_n(row + (last - i) * BYTES, BYTES, row + (last + i) * BYTES);
        }
        // Whole rows are copied, side borders included, which fills the corners. This has to come
        // after the loop over the side borders.
        for (int j = 0; j < top; ++j)
            std::copy_n(&padded[(2 * top - j) * rowValues], rowValues, &padded[j * rowValues]);
        int const lastRow = top + h - 1;
        for (int i = 1; i <= kh - top; ++i)
            std::copy_n(&padded[(lastRow - i) * rowValues], rowValues, &padded[(lastRow + i) * rowValues]);

        AddTaps(padded, rowValues, acc, accValues, w * BYTES, h, kw);

        SP<IDataVideo> output = frameFactory->CreateFrame(working->GetPixelFormat(), working->GetFrameInfo());
        Plane const target = output->GetPlane(0);
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * BYTES; ++i) {
                // The inner cast drops the fraction and the added half does not survive the final
                // cast, so 200.7 ends as 200. Boosted highlights can exceed 255 and are held
                // there; negative results become 0.
                double const q = static_cast<int>(acc[y * accValues + i] * 255.0f / kernelSum) + 0.5;
                target.data[y * target.stride + i] = q >= 255 ? 255 : q <= 0 ? 0 : static_cast<std::uint8_t>(q);
            }
        return output;
    }

    struct Tap {
        // Distance in floats from an output's position in its padded row to the value this weight
        // multiplies.
        std::size_t offset;
        float weight;
    };

    // out[0 .. 4 * vectors) += weight * in[offset + ...] for every tap in order, the outputs held in registers.
    template <int vectors>
    static void AddTapsToBlock(float const* in, float* out, std::vector<Tap> const& taps)
    {
        // Unaligned loads are required below, since tap offsets are multiples of three floats.
        __m128 sums[vectors];
#pragma GCC unroll 8
        for (int v = 0; v < vectors; ++v)
            sums[v] = _mm_loadu_ps(out + 4 * v);
        for (Tap const& tap : taps) {
            float const* p = in + tap.offset;
            __m128 const k = _mm_set1_ps(tap.weight);
#pragma GCC unroll 8
            for (int v = 0; v < vectors; ++v)
                sums[v] = _mm_add_ps(sums[v], _mm_mul_ps(k, _mm_loadu_ps(p + 4 * v)));
        }
#pragma GCC unroll 8
        for (int v = 0; v < vectors; ++v)
            _mm_storeu_ps(out + 4 * v, sums[v]);
    }

    // acc[y][i] += k * padded[y + ky][kx * 3 + i] for every kernel weight k that is not 0, in row-major
    // kernel order. Up to 32 outputs of a row at a time stay in registers while every weight is added, which
    // keeps the order of the additions of each output, and so its bits, of a plain walk over the weights.
    void AddTaps(std::vector<float> const& padded, std::size_t rowValues, std::vector<float>& acc,
                 std::size_t accValues, int values, int h, int kw) const
    {
        std::vector<Tap> taps;
        // Weights of 0 are left out, which saves work for the black area around a shape. In a
        // kernel 5 wide, index 7 is row 1, column 2, so its offset is one padded row plus 6
        // floats.
        for (std::size_t n = 0; n < kernel.size(); ++n)
            if (kernel[n] != 0)
                taps.push_back({n / static_cast<std::size_t>(kw) * rowValues + n % kw * BYTES, kernel[n]});
        for (int y = 0; y < h; ++y) {
            float const* in = &padded[static_cast<std::size_t>(y) * rowValues];
            float* out = &acc[static_cast<std::size_t>(y) * accValues];
            int i = 0;
            // A width of 101 gives 303 values: nine blocks of 32 cover 288, three blocks of 4
            // reach 300, and the last three are summed singly.
            for (; i + 32 <= values; i += 32)
                AddTapsToBlock<8>(in + i, out + i, taps);
            for (; i + 4 <= values; i += 4)
                AddTapsToBlock<1>(in + i, out + i, taps);
            for (; i < values; ++i) {
                float sum = out[i];
                for (Tap const& tap : taps)
                    sum += tap.weight * in[tap.offset + i];
                out[i] = sum;
            }
        }
    }

    // Bright levels fall from 255 at the knee t to the blend level at the bright point and on toward 0.
    void ApplyMaskTable(Plane const& plane) const
    {
        // lo and hi are the levels at which 5 percent of the pixels have been counted from the
        // dark and from the bright end, so a few extreme pixels do not set the range. For 640 x
        // 480 that is 15360 pixels. Below 20 pixels the quota is 0 and the full range 0 to 255 is
        // used.
        std::array<std::uint64_t, 256> const histogram = Histogram(plane);
        auto const n = static_cast<std::uint64_t>(static_cast<std::uint32_t>(plane.rowBytes) *
                                                  static_cast<std::uint32_t>(plane.rows) * 0.05);
        int lo = 0, hi = 255;
        for (std::uint64_t count = 0; lo < 255; ++lo)
            if ((count += histogram[static_cast<std::size_t>(lo)]) >= n)
                break;
        for (std::uint64_t count = 0; hi > 0; --hi)
            if ((count += histogram[static_cast<std::size_t>(hi)]) >= n)
                break;
        // The knee lies at this share of the range above lo: lo 20, hi 220 and a mask level of 0.7
        // give 160. The inner clamp below keeps the addition of lo from overflowing for extreme
        // settings.
        double const d = (hi - lo) * settings.maskLevel;
        // A negative mask level would put the knee below level 0; it stops at 0.
        int const t = std::clamp(lo + std::clamp(RoundHalfAway(d), -256, 256), 0, 256);
        int const m = BlendLevel();
        std::array<std::uint8_t, 256> table;
        // If the knee is not below hi, as in a picture of one level or with a mask level of 1, the
        // mask stays 255 everywhere. The test also keeps hi - t from being zero in the division.
        table.fill(255);
        if (t < hi && t <= 255)
            for (int i = t; i <= 255; ++i)
                table[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(std::clamp(255 + ((i - t) * (m - 255)) / (hi - t), 0, 255));
        for (int y = 0; y < plane.rows; ++y) {
            std::uint8_t* const row = plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
            int const n = plane.rowBytes;
            for (int x = 0; x < n; ++x)
                row[x] = table[row[x]];
        }
    }

    // The count of every level of a grey plane, in four interleaved sets of counts so that runs of one level do
    // not wait on each other.
    static std::array<std::uint64_t, 256> Histogram(Plane const& plane)
    {
        std::array<std::array<std::uint32_t, 256>, 4> counts{};
        std::array<std::uint64_t, 256> histogram{};
        for (int y = 0; y < plane.rows; ++y) {
            std::uint8_t const* const row = plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
            int const n = plane.rowBytes;
            int x = 0;
            // Eight bytes are read as one word, so that the counts written between them need not be read back.
            for (; x + 8 <= n; x += 8) {
                std::uint64_t word;
                std::memcpy(&word, row + x, 8);
                // Byte order within the word does not matter, because the four sets are added
                // together in the end.
                for (int k = 0; k < 8; ++k)
                    ++counts[static_cast<std::size_t>(k % 4)][(word >> (8 * k)) & 0xFF];
            }
            for (; x < n; ++x)
                ++counts[0][row[x]];
            // A row adds at most its width to a count, so the 32-bit counts are emptied before they could wrap.
            if (y % 1024 == 1023 || y + 1 == plane.rows)
                for (std::size_t level = 0; level < 256; ++level) {
                    // The last row also triggers this, so a plane of 1500 rows is collected after
                    // rows 1023 and 1499. The first count is widened to make the whole sum 64-bit.
                    histogram[level] +=
                        std::uint64_t(counts[0][level]) + counts[1][level] + counts[2][level] + counts[3][level];
                    counts[0][level] = counts[1][level] = counts[2][level] = counts[3][level] = 0;
                }
        }
        return histogram;
    }

    SP<IOneInputEffectVideo> shapeGenerator;
    // Used for the aperture shape as well as for the mask; both need plain grey levels.
    SP<IOneInputEffectVideo> greyConverter;
    SP<IOneInputEffectVideo> outputResizer;
    SP<IOneInputEffectVideo> workingResizer;
    SP<IOneInputEffectVideo> shapeResizer;
    SP<ITwoInputEffectVideo> imageBlender;
    SP<IOneInputEffectVideo> alphaExtractor;
    bool kernelReady = false;
    std::vector<float> kernel;
    // Size of the resized shape in pixels; its width is what turns an index into kernel into a row
    // and a column.
    Conf::FrameInfo kernelInfo{0, 0, 0, 0};
    // Sum of the weights after the gain, by which Convolve divides; PrepareKernel accepts only a
    // positive, finite value.
    float kernelSum = 0;
    // The frame info for which the working and output resizers were last configured.
    Conf::FrameInfo lastInfo{0, 0, 0, 0};
};

} // namespace

// The class is local to this source, so other code obtains the effect through this function and
// sees only the interface.
SP<IOneInputEffectVideo> CreateBlurBokeh(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, BlurBokeh>(factory, frameFactory);
}

} // namespace Kelvor::Proc
