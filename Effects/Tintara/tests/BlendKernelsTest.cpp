/*
 * Runs SSE2 blend kernels and their portable twins on identical bytes and demands identical
 * results, then pins chosen results to hand-worked numbers. A table of kernel pairs hides the
 * differing parameter lists behind one call shape, so the same loops drive them over several
 * widths and both row directions. The kernels blend in place, so equal starting destinations are
 * had by building the inputs twice from one seed or by copying the buffer. The fixed cases cover
 * rounding, zero and full alpha, the spare byte, moving alpha in and out of pixels, and the YUVA
 * layouts.
 */
#include "Tintara/BlendSSE2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
// Fills the padding, so that a write past the end of a row shows as a changed byte.
constexpr std::uint8_t SENTINEL = 0xA5;
// With the widths used here no stride becomes a multiple of 16, so successive rows start at
// different alignments to a 16-byte SSE2 register.
constexpr int PAD = 9;

// One plane of `bytesPerPixel` bytes a pixel with padding after each row; can be walked bottom-up.
struct TestPlane {
    // A height of 0 still allocates one row, so the buffer is never empty. Random values are drawn
    // in row order, hence the same generator state and size give the same bytes again.
    TestPlane(std::uint32_t w, std::uint32_t h, int bytesPerPixel_, std::mt19937& random, std::uint8_t top = 255)
        : width(w), height(h), bytesPerPixel(bytesPerPixel_), stride(static_cast<int>(w) * bytesPerPixel_ + PAD),
          bytes(static_cast<std::size_t>(stride) * (h ? h : 1), SENTINEL)
    {
        std::uniform_int_distribution<int> value(0, top);
        // Only pixel bytes are overwritten. The last PAD bytes of each row keep the sentinel.
        for (std::uint32_t y = 0; y < h; ++y)
            for (int x = 0; x < static_cast<int>(w) * bytesPerPixel; ++x)
                bytes[y * stride + x] = static_cast<std::uint8_t>(value(random));
    }
    // Used together with Stride: bottom-up starts at the last row and steps back by a negative
    // stride. With height 3 and stride 10 the rows begin at bytes 20, 10 and 0. The height test
    // stops the unsigned height - 1 from wrapping when there are no rows.
    std::uint8_t* First(bool bottomUp) { return bytes.data() + (bottomUp && height ? (height - 1) * stride : 0); }
    std::int32_t Stride(bool bottomUp) const { return bottomUp ? -stride : stride; }

    std::uint32_t width, height;
    int bytesPerPixel;
    // Must stay declared before bytes, whose initialiser computes the buffer size from this
    // member.
    int stride;
    Bytes bytes;
};

// The inputs of one kernel call: destination, source, alpha plane and global alpha.
struct Inputs {
    // Draws destination, source, alpha plane and global alpha from one generator in member order,
    // so two objects with equal arguments hold equal inputs.
    Inputs(std::uint32_t w, std::uint32_t h, int bpp, int alphaPerPixel, std::uint32_t seed)
        : random(seed), dst(w, h, bpp, random), src(w, h, bpp, random), alpha(w * alphaPerPixel, h, 1, random),
          global(std::uniform_int_distribution<std::uint32_t>(0, 255)(random))
    {}
    // Has to be the first member, because the planes and the global alpha draw from it while they
    // are being initialised.
    std::mt19937 random;
    TestPlane dst, src, alpha;
    std::uint32_t global;
};

using Kernel = std::function<void(Inputs&, bool bottomUp)>;

// Both calls take the same Inputs and direction, which lets one loop run kernels whose real
// signatures differ. The name goes into the failure trace.
struct KernelPair {
    std::string name;
    int bytesPerPixel;
    int alphaPerPixel; // alpha-plane bytes per pixel the kernel reads (0, or 1)
    Kernel vector;
    Kernel portable;
};

// Pastes _SSE2 and _CPP onto the name, so both lambdas pass the same arguments and can differ only
// in the function called.
#define PLANE_PAIR(name, bpp)                                                                                          \
    KernelPair                                                                                                         \
    {                                                                                                                  \
#name, bpp, 0,                                                                                        \
               [](Inputs& in, bool up) {                                                                             \
                   name##_SSE2(in.dst.First(up), in.dst.Stride(up), in.src.First(up), in.src.Stride(up),             \
                               in.dst.width, in.dst.height, in.global);                                              \
               },                                                                                                    \
               [](Inputs& in, bool up) {                                                                             \
                   name##_CPP(in.dst.First(up), in.dst.Stride(up), in.src.First(up), in.src.Stride(up),              \
                              in.dst.width, in.dst.height, in.global);                                               \
               }                \
    }

// The width argument is an expression, not a value: it is expanded inside the lambdas, so
// in.dst.width refers to their parameter named in. Renaming that parameter breaks the uses in
// Pairs.
#define ALPHA_PAIR(name, bpp, width)                                                                                   \
    KernelPair                                                                                                         \
    {                                                                                                                  \
#name, bpp, 1,                                                                                        \
               [](Inputs& in, bool up) {                                                                             \
                   name##_SSE2(in.dst.First(up), in.dst.Stride(up), in.src.First(up), in.src.Stride(up),             \
                               in.alpha.First(up), in.alpha.Stride(up), width, in.dst.height, in.global);            \
               },                                                                                                    \
               [](Inputs& in, bool up) {                                                                             \
                   name##_CPP(in.dst.First(up), in.dst.Stride(up), in.src.First(up), in.src.Stride(up),              \
                              in.alpha.First(up), in.alpha.Stride(up), width, in.dst.height, in.global);             \
               }                \
    }

// The global-alpha form of the spare-byte kernels: alpha stride 0, alpha plane not read.
#define GLOBAL_PAIR(name)                                                                                              \
    KernelPair                                                                                                         \
    {                                                                                                                  \
#name " global", 4, 0,                                                                                \
               [](Inputs& in, bool up) {                                                                             \
                   name##_SSE2(in.dst.First(up), in.dst.Stride(up), in.src.First(up), in.src.Stride(up), nullptr, 0, \
                               in.dst.width, in.dst.height, in.global);                                              \
               },                                                                                                    \
               [](Inputs& in, bool up) {                                                                             \
                   name##_CPP(in.dst.First(up), in.dst.Stride(up), in.src.First(up), in.src.Stride(up), nullptr, 0,  \
                              in.dst.width, in.dst.height, in.global);                                               \
               }                \
    }

// The spare-byte kernels stand here twice, once reading an alpha plane and once with a null plane
// and global alpha alone. A kernel added to this list is picked up by both table tests.
std::vector<KernelPair> Pairs()
{
    return {
        PLANE_PAIR(BlendPlane, 1),
        ALPHA_PAIR(BlendPlaneAlpha, 1, in.dst.width),
        // The interleaved form: two bytes a pixel, one alpha byte per pair.
        ALPHA_PAIR(BlendPlaneAlphaNV, 2, in.dst.width),
        PLANE_PAIR(BlendRGBA32, 4),
        PLANE_PAIR(BlendARGB32, 4),
        ALPHA_PAIR(BlendRGB032, 4, in.dst.width),
        ALPHA_PAIR(Blend0RGB32, 4, in.dst.width),
        GLOBAL_PAIR(BlendRGB032),
        GLOBAL_PAIR(Blend0RGB32),
        PLANE_PAIR(BlendRGB0_A_32, 4),
        PLANE_PAIR(Blend0RGB_A_32, 4),
    };
}

// The widths lie below, on and just past multiples of 16, so whole registers and leftover pixels
// both occur; width 0 covers empty rows.
TEST(BlendKernelTableTest, EveryVectorKernelGivesTheBytesOfItsPortableTwin)
{
    std::uint32_t seed = 1;
    for (auto const& pair : Pairs())
        for (std::uint32_t width : {0u, 1u, 3u, 5u, 16u, 17u, 31u, 33u, 67u})
            for (bool bottomUp : {false, true}) {
                SCOPED_TRACE(pair.name + " width " + std::to_string(width) + (bottomUp ? " bottom-up" : ""));
                Inputs a(width, 3, pair.bytesPerPixel, 1, seed);
                // The increment belongs to the second object only: both get the same seed, and the
                // next combination gets a new one.
                Inputs b(width, 3, pair.bytesPerPixel, 1, seed++);
                pair.vector(a, bottomUp);
                pair.portable(b, bottomUp);
                // Whole buffers are compared, padding included, so a stray write by just one of
                // the two kernels fails as well.
                EXPECT_EQ(a.dst.bytes, b.dst.bytes);
                // The seed has already moved on, so seed - 1 rebuilds the original inputs and
                // shows that the vector kernel left its source alone.
                EXPECT_EQ(a.src.bytes, Inputs(width, 3, pair.bytesPerPixel, 1, seed - 1).src.bytes);
            }
}

TEST(BlendKernelTableTest, TheByteAfterARowOf17IsUntouchedAndWidthZeroWritesNothing)
{
    for (auto const& pair : Pairs())
        for (std::uint32_t width : {0u, 17u}) {
            SCOPED_TRACE(pair.name + " width " + std::to_string(width));
            Inputs in(width, 2, pair.bytesPerPixel, 1, 77);
            Bytes const before = in.dst.bytes;
            pair.vector(in, false);
            // The bytes from here to the stride are padding. At width 17 and four bytes a pixel
            // the row takes 68 bytes of a 77-byte stride, so bytes 68 to 76 are checked.
            int const rowBytes = static_cast<int>(width) * pair.bytesPerPixel;
            for (int y = 0; y < 2; ++y)
                for (int x = rowBytes; x < in.dst.stride; ++x)
                    ASSERT_EQ(in.dst.bytes[y * in.dst.stride + x], SENTINEL);
            if (width == 0) {
                EXPECT_EQ(in.dst.bytes, before);
            }
        }
}

// Over compositing of one frame of 256 x 256 pixels per global alpha: source alpha along x, destination
// alpha along y, so every (source alpha, destination alpha, global alpha) meets every kernel once per pass.
// The colour bytes are random in one pass and 0/255 extremes (the largest numerators) in the other.
void ExpectOverKernelsAgreeOnEveryAlphaCombination(int alphaByte,
                                                   void (*vector)(std::uint8_t*, std::int32_t, std::uint8_t const*,
                                                                  std::int32_t, std::uint32_t, std::uint32_t,
                                                                  std::uint32_t),
                                                   void (*portable)(std::uint8_t*, std::int32_t, std::uint8_t const*,
                                                                    std::int32_t, std::uint32_t, std::uint32_t,
                                                                    std::uint32_t))
{
    // One column for each source alpha and one row for each destination alpha, so a single frame
    // holds all 65536 pairs.
    constexpr int SIDE = 256;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (bool extremes : {false, true})
        for (std::uint32_t g = 0; g < 256; ++g) {
            Bytes src(SIDE * SIDE * 4), dst(SIDE * SIDE * 4);
            for (int ad = 0; ad < SIDE; ++ad)
                for (int as = 0; as < SIDE; ++as) {
                    std::uint8_t* s = &src[(ad * SIDE + as) * 4];
                    std::uint8_t* d = &dst[(ad * SIDE + as) * 4];
                    // k counts the colour bytes and skips alpha, so the extremes fall on the
                    // colours in the same order wherever alpha lies. Source and destination are
                    // 255 and 255 for k 0, 255 and 0 for k 1, 0 and 255 for k 2.
                    for (int c = 0, k = 0; c < 4; ++c) {
                        if (c == alphaByte)
                            continue;
                        s[c] = static_cast<std::uint8_t>(extremes ? (k == 2 ? 0 : 255) : byte(random));
                        d[c] = static_cast<std::uint8_t>(extremes ? (k == 1 ? 0 : 255) : byte(random));
                        ++k;
                    }
                    s[alphaByte] = static_cast<std::uint8_t>(as);
                    d[alphaByte] = static_cast<std::uint8_t>(ad);
                }
            // The blend overwrites its destination, so each kernel needs its own copy.
            Bytes dv = dst, dc = dst;
            vector(dv.data(), SIDE * 4, src.data(), SIDE * 4, SIDE, SIDE, g);
            portable(dc.data(), SIDE * 4, src.data(), SIDE * 4, SIDE, SIDE, g);
            // The assertion leaves the helper at the first differing global alpha, which avoids
            // printing many 256 KiB buffers. The caller still goes on to its next kernel pair.
            ASSERT_EQ(dv, dc) << "global alpha " << g << (extremes ? " extremes" : " random");
        }
}

TEST(BlendKernelTableTest, VectorAndPortableOverCompositingAgreeOnEveryAlphaCombination)
{
    ExpectOverKernelsAgreeOnEveryAlphaCombination(3, &BlendRGBA32_SSE2, &BlendRGBA32_CPP);
    ExpectOverKernelsAgreeOnEveryAlphaCombination(0, &BlendARGB32_SSE2, &BlendARGB32_CPP);
}

struct PlaneCase {
    std::uint8_t dst, src;
    std::uint32_t alpha;
    std::uint8_t expected;
};

// The result is (dst * (255 - alpha) + src * alpha) / 255, rounded down: 200 under 0 at alpha 128
// gives 25400 / 255 = 99.6, so 99. The case with alpha 300 expects the same as 255, the plain
// source.
TEST(BlendPlaneTest, BlendsByTheFloorFormula)
{
    for (auto const& c : std::vector<PlaneCase>{
             {0, 255, 128, 128}, {77, 200, 0, 77}, {77, 200, 255, 200}, {200, 0, 128, 99}, {10, 250, 300, 250}}) {
        // Seventeen equal pixels put one pixel beyond a full 16-byte register, and it must get the
        // same result as the others.
        Bytes d(17, c.dst);
        Bytes const s(17, c.src);
        BlendPlane(d.data(), 17, s.data(), 17, 17, 1, c.alpha);
        EXPECT_EQ(d, Bytes(17, c.expected)) << int(c.dst) << " " << int(c.src) << " " << c.alpha;
    }
}

// Width 3 counts pairs, so six bytes are written and the last two of the eight stay 0. Each alpha
// byte weights both bytes of its pair.
TEST(BlendPlaneTest, TheNVFormWritesTwoBytesPerPairAndNoMore)
{
    Bytes d(8, 0);
    Bytes const s(6, 255);
    Bytes const a{255, 0, 128};
    BlendPlaneAlphaNV(d.data(), 0, s.data(), 0, a.data(), 0, 3, 1, 255);
    EXPECT_EQ(d, (Bytes{255, 255, 0, 0, 128, 128, 0, 0}));
}

// The exact value is (200 * 254 + 100) / 255 = 199.6. Rounding the whole sum down gives 199, while
// rounding the change of -100 / 255 toward zero gives no change and leaves 200. The two forms may
// therefore differ by one and must not be compared byte for byte.
TEST(BlendPlaneTest, TheAccurateBlendRoundsDownInTheEntryAndTowardZeroInThePortableForm)
{
    std::uint8_t const first = 200, second = 100;
    std::uint16_t const weight = 1;
    std::uint8_t entry = 0, portable = 0;
    BlendPlaneAlphaAccurate(&entry, 1, &first, 1, &second, 1, &weight, 2, 1, 1);
    BlendPlaneAlphaAccurate_CPP(&portable, 1, &first, 1, &second, 1, &weight, 1, 1, 1);
    EXPECT_EQ(entry, 199);
    EXPECT_EQ(portable, 200);
}

TEST(BlendPlaneTest, TheAccurateVectorFormFollowsTheFloorFormulaOnARowOf17)
{
    Bytes first(17), second(17), out(18, SENTINEL);
    std::vector<std::uint16_t> weights(17);
    for (int x = 0; x < 17; ++x) {
        first[x] = static_cast<std::uint8_t>(x * 15);
        second[x] = static_cast<std::uint8_t>(255 - x * 13);
        // The weights climb to 240 and wrap to 0 at x = 16, so the leftover pixel must equal its
        // first input, 240. At x = 8 the inputs 120 and 151 with weight 128 give 34568 / 255, so
        // 135.
        weights[x] = static_cast<std::uint16_t>(x * 16 % 256);
    }
    // The weight stride of 34 is the byte size of 17 two-byte weights.
    BlendPlaneAlphaAccurate(out.data(), 18, first.data(), 17, second.data(), 17, weights.data(), 34, 17, 1);
    for (int x = 0; x < 17; ++x)
        EXPECT_EQ(out[x], (first[x] * (255 - weights[x]) + second[x] * weights[x]) / 255) << x;
    EXPECT_EQ(out[17], SENTINEL);
}

struct OverCase {
    Bytes dst, src;
    std::uint32_t global;
    Bytes expected;
};

// A transparent source keeps the destination and an opaque one replaces it. When the resulting
// alpha is 0, the colours must become 0 too; there the usual division by the result alpha has no
// divisor. The last case reaches this through global alpha 0 although the source is opaque.
TEST(BlendRGBA32Test, OverCompositingCases)
{
    for (auto const& c : std::vector<OverCase>{
             {{10, 20, 30, 255}, {200, 100, 50, 0}, 255, {10, 20, 30, 255}},
             {{10, 20, 30, 40}, {200, 100, 50, 255}, 255, {200, 100, 50, 255}},
             {{10, 20, 30, 0}, {200, 100, 50, 0}, 255, {0, 0, 0, 0}},
             {{10, 20, 30, 0}, {200, 100, 50, 255}, 0, {0, 0, 0, 0}},
         }) {
        Bytes d = c.dst;
        BlendRGBA32(d.data(), 0, c.src.data(), 0, 1, 1, c.global);
        EXPECT_EQ(d, c.expected);
        // The same pixel with alpha moved to byte 0 through the ARGB form.
        Bytes da{c.dst[3], c.dst[0], c.dst[1], c.dst[2]};
        Bytes const sa{c.src[3], c.src[0], c.src[1], c.src[2]};
        BlendARGB32(da.data(), 0, sa.data(), 0, 1, 1, c.global);
        EXPECT_EQ(da, (Bytes{c.expected[3], c.expected[0], c.expected[1], c.expected[2]}));
    }
}

// The fourth source byte acts as the pixel's alpha: 255 replaces the colours and 0 keeps them,
// while 44 and 88 survive in both cases.
TEST(BlendRGBA32Test, TheSpareByteKernelsKeepTheDestinationsSpareByte)
{
    Bytes d{1, 2, 3, 44, 5, 6, 7, 88};
    Bytes const s{200, 201, 202, 255, 9, 9, 9, 0};
    BlendRGB0_A_32(d.data(), 0, s.data(), 0, 2, 1, 255);
    EXPECT_EQ(d, (Bytes{200, 201, 202, 44, 5, 6, 7, 88}));
    Bytes g{1, 2, 3, 44};
    BlendRGB032(g.data(), 0, s.data(), 0, nullptr, 0, 1, 1, 255);
    EXPECT_EQ(g, (Bytes{200, 201, 202, 44}));
    // Global alpha 0 must leave the earlier result as it is. The temporary source lives until the
    // end of the full expression, so its pointer stays valid during the call.
    BlendRGB032(g.data(), 0, Bytes{0, 0, 0, 0}.data(), 0, nullptr, 0, 1, 1, 0);
    EXPECT_EQ(g, (Bytes{200, 201, 202, 44}));
}

// Insert writes only byte 3 of each pixel, extract reads it back, and the repack repeats each
// alpha value over three bytes.
TEST(BlendRGBA32Test, InsertThenExtractReturnsTheAlphaPlaneAndKeepsTheColours)
{
    Bytes image{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Bytes const alpha{100, 150, 200};
    InsertAlpha_RGBA(image.data(), 0, alpha.data(), 0, 3, 1);
    EXPECT_EQ(image, (Bytes{1, 2, 3, 100, 5, 6, 7, 150, 9, 10, 11, 200}));
    Bytes back(3);
    ExtractAlpha_RGBA(back.data(), 0, image.data(), 0, 3, 1);
    EXPECT_EQ(back, alpha);
    Bytes rgb(9);
    RepackAlpha_RGB(rgb.data(), 0, alpha.data(), 0, 3, 1);
    EXPECT_EQ(rgb, (Bytes{100, 100, 100, 150, 150, 150, 200, 200, 200}));
}

// A 3 x 3 YUVA 4:4:4 image, all planes of one value each.
struct YuvaImage {
    // The view holds pointers into this object's own vectors, and each stride equals the plane
    // width. A copied object would have a view that still points into the one it was copied from.
    YuvaImage(std::uint32_t w, std::uint32_t h, std::uint32_t cw, std::uint32_t ch, std::uint8_t yv, std::uint8_t uv,
              std::uint8_t a)
        : y(w * h, yv), u(cw * ch, uv), v(cw * ch, uv), alpha(w * h, a), view{y.data(),
                                                                              u.data(),
                                                                              v.data(),
                                                                              alpha.data(),
                                                                              static_cast<std::int32_t>(w),
                                                                              static_cast<std::int32_t>(cw),
                                                                              static_cast<std::int32_t>(cw),
                                                                              static_cast<std::int32_t>(w)}
    {}
    // These must be declared before view, which takes their data pointers during initialisation.
    Bytes y, u, v, alpha;
    YUVA view;
};

struct CompositeCase {
    std::uint8_t srcAlpha, dstAlpha;
    std::uint32_t global;
    std::uint8_t luma, alpha;
};

// The odd 3 x 3 size makes the subsampled chroma planes round up: 2 x 3 for 4:2:2 and 2 x 2 for
// 4:2:0.
TEST(BlendYuvaTest, OverCompositingCasesInEveryLayout)
{
    using Kernel = void (*)(YUVA const&, YUVA const&, std::uint32_t, std::uint32_t, std::uint32_t);
    struct Layout {
        Kernel kernel;
        std::uint32_t cw, ch;
    };
    for (auto const& layout :
         {Layout{&BlendPlaneAlpha444, 3, 3}, Layout{&BlendPlaneAlpha422, 2, 3}, Layout{&BlendPlaneAlpha420, 2, 2}})
        for (auto const& c : {CompositeCase{255, 17, 255, 200, 255}, CompositeCase{0, 255, 255, 40, 255},
                              CompositeCase{0, 0, 255, 0, 0}}) {
            YuvaImage dst(3, 3, layout.cw, layout.ch, 40, 90, c.dstAlpha);
            YuvaImage const src(3, 3, layout.cw, layout.ch, 200, 160, c.srcAlpha);
            layout.kernel(dst.view, src.view, 3, 3, c.global);
            EXPECT_EQ(dst.y, Bytes(9, c.luma));
            EXPECT_EQ(dst.alpha, Bytes(9, c.alpha));
            // The expected chroma follows from the expected luma: 200 means the source won, so
            // 160; 40 means the destination stayed, so 90; otherwise the pixel is fully
            // transparent and chroma is 0, not the neutral 128.
            std::uint8_t const chroma = c.luma == 200 ? 160 : c.luma == 40 ? 90 : 0;
            EXPECT_EQ(dst.u, Bytes(layout.cw * layout.ch, chroma));
        }
}

// The source has no alpha plane, so global alpha is its only weight. At 0 the destination stays,
// except that the transparent middle pixel has its luma cleared; at 255 the source replaces
// everything and alpha becomes 255.
TEST(BlendYuvaTest, ConstantAlphaCompositingOntoADestinationWithAlpha)
{
    YuvaImage dst(3, 3, 2, 2, 40, 90, 255);
    // Index 4 is the middle pixel of the 3 x 3 plane.
    dst.alpha[4] = 0;
    YuvaImage const src(3, 3, 2, 2, 200, 160, 255);
    YUV const view{src.view.y, src.view.u, src.view.v, 3, 2, 2};
    YuvaImage kept(3, 3, 3, 3, 40, 90, 255);
    kept.alpha[4] = 0;
    YuvaImage const full(3, 3, 3, 3, 200, 160, 255);
    BlendPlaneAlpha444DstAlpha(kept.view, YUV{full.view.y, full.view.u, full.view.v, 3, 3, 3}, 3, 3, 0);
    Bytes expectedLuma(9, 40);
    expectedLuma[4] = 0;
    EXPECT_EQ(kept.y, expectedLuma);
    EXPECT_EQ(kept.alpha[4], 0);
    EXPECT_EQ(kept.alpha[0], 255);
    BlendPlaneAlpha420DstAlpha(dst.view, view, 3, 3, 255);
    EXPECT_EQ(dst.y, Bytes(9, 200));
    EXPECT_EQ(dst.alpha, Bytes(9, 255));
    EXPECT_EQ(dst.u, Bytes(4, 160));
}

} // namespace
