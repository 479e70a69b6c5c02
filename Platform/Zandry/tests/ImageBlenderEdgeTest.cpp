#include "Zandry/LayerEffects.h"
#include "Zandry/SettingsEffectImageBlender.h"

#include "Fenwarp/PixFmt.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/ITwoInputEffectVideo.h"

#include "FrameBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

using namespace Kelvor;
using Kelvor::Test::Byte;
using Kelvor::Test::Frame;
using Kelvor::Test::Registrar;

namespace {

SP<Proc::ITwoInputEffectVideo> Blender(
    int x, int y, int opacity,
    Proc::SettingsEffectImageBlender::BlendAlphaMode mode = Proc::SettingsEffectImageBlender::Normal)
{
    Registrar registrar;
    Proc::RegisterLayerEffects(registrar);
    auto blender =
        registrar.twoInput.at(Proc::SettingsEffectImageBlender::CLASS_ID)(nullptr, Proc::IFactoryDataVideo::Default());
    blender->SetSettings(static_cast<Proc::Settings const&>(Proc::SettingsEffectImageBlender(x, y, opacity, mode)));
    return blender;
}

struct Expected {
    std::size_t plane;
    int byte;
    int row;
    int value;
};

void ExpectBytes(SP<Proc::IDataVideo> const& frame, std::vector<Expected> const& expected, char const* what)
{
    for (auto const& e : expected)
        EXPECT_EQ(Byte(frame, e.plane, e.byte, e.row), e.value)
            << what << ": plane " << e.plane << ", byte " << e.byte << ", row " << e.row;
}

} // namespace

// Every blended byte is (s a + b (255 - a) + 127) / 255 rounded down, s the second frame's byte, b the first's and
// a the weight: the opacity here, as no alpha or mask scales it. Rows of 37 bytes take 32 in the widest vector
// kernel and the last 5 in the plain code; the bytes either side of that seam, and the first and last column and
// row, are worked out by hand: (0, 0) b 0, s 255: 51127 / 255 = 200.498; (31, 0) b 31, s 224: 46632 / 255 = 182.9;
// (32, 0) b 32, s 223: 46487 / 255 = 182.3; (36, 0) b 36, s 219: 45907 / 255 = 180.03; (0, 2) b 200, s 155:
// 42127 / 255 = 165.2; (36, 2) b 236, s 119: 36907 / 255 = 144.7.
TEST(ImageBlenderEdges, OneBytePixelsAtTheEdgesAndTheVectorSeam)
{
    SP<Proc::IDataVideo> frame = Frame(PIX_FMT_GRAY8, 37, 3, [](std::size_t, int x, int y) { return x + 100 * y; });
    auto const second = Frame(PIX_FMT_GRAY8, 37, 3, [](std::size_t, int x, int y) { return 255 - x - 50 * y; });
    Blender(0, 0, 200)->Process(frame, second);
    ExpectBytes(frame,
                {{0, 0, 0, 200}, {0, 31, 0, 182}, {0, 32, 0, 182}, {0, 36, 0, 180}, {0, 0, 2, 165}, {0, 36, 2, 144}},
                "gray8");
}

// Three-byte pixels, 37 a row: 111 bytes, 96 in the widest kernel and 15 in the plain code. Byte k of row y is
// k + 10 y below and 250 - k - 10 y above, at opacity 200: byte 0 (0, 250) 50127 / 255 = 196.6; byte 95 (95, 155)
// 36352 / 255 = 142.6; byte 96 (96, 154) 36207 / 255 = 141.99; byte 110 (110, 140) 34177 / 255 = 134.03; row 2:
// byte 0 (20, 230) 47227 / 255 = 185.2, byte 110 (130, 120) 31277 / 255 = 122.7.
TEST(ImageBlenderEdges, ThreeBytePixelsAtTheEdgesAndTheVectorSeam)
{
    SP<Proc::IDataVideo> frame = Frame(PIX_FMT_RGB24, 37, 3, [](std::size_t, int k, int y) { return k + 10 * y; });
    auto const second = Frame(PIX_FMT_RGB24, 37, 3, [](std::size_t, int k, int y) { return 250 - k - 10 * y; });
    Blender(0, 0, 200)->Process(frame, second);
    ExpectBytes(frame,
                {{0, 0, 0, 196}, {0, 95, 0, 142}, {0, 96, 0, 141}, {0, 110, 0, 134}, {0, 0, 2, 185}, {0, 110, 2, 122}},
                "rgb24");
}

// Four-byte pixels with alpha, 13 a row: 52 bytes, 32 in the widest kernel, 16 in the narrower one and 4 in the plain
// code. Below every pixel is (40, 80, 120, 200); above, (200, 100, 50, 20 x) for column x, whose alpha scales the
// weight: a = opacity * alpha / 255 rounded down, for every byte of the pixel, alpha too; kept alpha weighs 0.
// At opacity 255, column 7 (a 140): red (200 * 140 + 40 * 115 + 127) / 255 = 128.3, green 91.5, blue 82.1, alpha
// (140 * 140 + 200 * 115 + 127) / 255 = 167.6; column 8 (a 160) 140.9, 93.05, 76.6, 175.4; column 12 (a 240) 191.1,
// 99.3, 54.6, 238.1; column 0 (a 0) keeps the pixel below. At opacity 128, column 12 (a 128 * 240 / 255 = 120)
// 115.8, 89.9, 87.6, 219.3.
TEST(ImageBlenderEdges, FourBytePixelsWeighedByTheirAlpha)
{
    auto const below = [](std::size_t, int k, int) { return std::vector<int>{40, 80, 120, 200}[k % 4]; };
    auto const above = [](std::size_t, int k, int) {
        return k % 4 == 3 ? 20 * (k / 4) : std::vector<int>{200, 100, 50}[k % 4];
    };
    auto const second = Frame(PIX_FMT_RGBA, 13, 2, above);
    SP<Proc::IDataVideo> full = Frame(PIX_FMT_RGBA, 13, 2, below);
    Blender(0, 0, 255)->Process(full, second);
    ExpectBytes(full,
                {{0, 0, 0, 40},
                 {0, 3, 0, 200},
                 {0, 28, 0, 128},
                 {0, 29, 0, 91},
                 {0, 30, 0, 82},
                 {0, 31, 0, 167},
                 {0, 32, 0, 140},
                 {0, 33, 0, 93},
                 {0, 34, 0, 76},
                 {0, 35, 0, 175},
                 {0, 48, 1, 191},
                 {0, 49, 1, 99},
                 {0, 50, 1, 54},
                 {0, 51, 1, 238}},
                "rgba at full opacity");
    SP<Proc::IDataVideo> half = Frame(PIX_FMT_RGBA, 13, 2, below);
    Blender(0, 0, 128)->Process(half, second);
    ExpectBytes(half, {{0, 48, 1, 115}, {0, 49, 1, 89}, {0, 50, 1, 87}, {0, 51, 1, 219}}, "rgba at opacity 128");
    SP<Proc::IDataVideo> kept = Frame(PIX_FMT_RGBA, 13, 2, below);
    Blender(0, 0, 255, Proc::SettingsEffectImageBlender::KeepDestination)->Process(kept, second);
    ExpectBytes(kept, {{0, 48, 1, 191}, {0, 51, 1, 200}, {0, 31, 0, 200}}, "rgba keeping the alpha below");
}

// A planar frame 37 x 3 with 4:2:0 chroma (19 x 2) blended through a mask, the second frame's extra plane, at full
// opacity: the luma takes the mask byte of its pixel, the chroma the byte of the block's top left pixel. The chroma
// rows of 19 take 16 in the narrower kernel and 3 in the plain code. Mask byte 7 x in rows 0 and 1, 6 x in row 2.
// Luma b = x + 100 y, s = 255 - x - 50 y: (31, 1) a 217: (174 * 217 + 131 * 38 + 127) / 255 = 168.1; (32, 1) a 224:
// 168.5; (36, 0) a 252: 217.4; (36, 2) a 216: 137.4; (0, 0) a 0 keeps 0. Chroma b = 10 + cx + 50 cy, s = 240 - cx:
// (15, 0) a 210: 190.2; (16, 0) a 224: 200.4; (18, 0) a 252: 220.2; (15, 1) a 180: 181.4; (18, 1) a 216: 200.5;
// (0, 1) a 0 keeps 60.
TEST(ImageBlenderEdges, SubsampledChromaThroughAMaskAtTheEdges)
{
    auto const below = [](std::size_t plane, int x, int y) { return plane == 0 ? x + 100 * y : 10 + x + 50 * y; };
    auto const above = [](std::size_t plane, int x, int y) { return plane == 0 ? 255 - x - 50 * y : 240 - x; };
    SP<Proc::IDataVideo> frame = Frame(PIX_FMT_YUV420P, 37, 3, below);
    auto second = Frame(PIX_FMT_YUV420P, 37, 3, above);
    auto const mask = Frame(PIX_FMT_GRAY8, 37, 3, [](std::size_t, int x, int y) { return y < 2 ? 7 * x : 6 * x; });
    second->SetExtraPlane(3, SP<Proc::IDataVideo const>(mask)->GetPlane(0));
    Blender(0, 0, 255)->Process(frame, second);
    ExpectBytes(frame,
                {{0, 0, 0, 0},
                 {0, 31, 1, 168},
                 {0, 32, 1, 168},
                 {0, 36, 0, 217},
                 {0, 36, 2, 137},
                 {1, 15, 0, 190},
                 {1, 16, 0, 200},
                 {1, 18, 0, 220},
                 {1, 0, 1, 60},
                 {1, 15, 1, 181},
                 {1, 18, 1, 200},
                 {2, 18, 1, 200}},
                "yuv420p");
}

// A second frame reaching past the right and bottom edges, or starting above and left of the first, is blended
// where they overlap and the rest of the first is copied. Below b = x + 100 y, above 10 x + 100 y + 50, opacity 100:
// at (35, 1) the second's (0, 0): (50 * 100 + 135 * 155 + 127) / 255 = 102.2; at (36, 2) its (1, 1):
// (160 * 100 + 236 * 155 + 127) / 255 = 206.7. Placed at (-3, -1), only (0, 0) is covered, by its (3, 1):
// (180 * 100 + 127) / 255 = 71.1.
TEST(ImageBlenderEdges, APlacedFrameIsClippedAtTheEdges)
{
    auto const below = [](std::size_t, int x, int y) { return x + 100 * y; };
    auto const second = Frame(PIX_FMT_GRAY8, 4, 2, [](std::size_t, int x, int y) { return 10 * x + 100 * y + 50; });
    SP<Proc::IDataVideo> right = Frame(PIX_FMT_GRAY8, 37, 3, below);
    Blender(35, 1, 100)->Process(right, second);
    ExpectBytes(right, {{0, 34, 1, 134}, {0, 35, 1, 102}, {0, 36, 2, 206}, {0, 36, 0, 36}, {0, 35, 0, 35}},
                "past the right and bottom edges");
    SP<Proc::IDataVideo> left = Frame(PIX_FMT_GRAY8, 37, 3, below);
    Blender(-3, -1, 100)->Process(left, second);
    ExpectBytes(left, {{0, 0, 0, 71}, {0, 1, 0, 1}, {0, 0, 1, 100}, {0, 36, 2, 236}}, "above and left");
}
