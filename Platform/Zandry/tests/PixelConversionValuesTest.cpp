#include "Zandry/PixelConversion.h"

#include "Fenwarp/PixFmt.h"
#include "Trivane/IFactoryDataVideo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Kelvor;

namespace {

// The bytes of each plane of a frame, row after row, rowBytes a row.
using Planes = std::vector<std::vector<int>>;

SP<Proc::IDataVideo> Make(PixFmt format, int width, int height, Planes const& planes)
{
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(width);
    info.height = static_cast<std::uint32_t>(height);
    auto frame = Proc::IFactoryDataVideo::Default()->CreateFrame(format, info);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        auto plane = frame->GetPlane(i);
        for (std::size_t k = 0; k < planes[i].size(); ++k) {
            int const y = static_cast<int>(k) / plane.rowBytes;
            int const x = static_cast<int>(k) % plane.rowBytes;
            plane.data[y * plane.stride + x] = static_cast<std::uint8_t>(planes[i][k]);
        }
    }
    return frame;
}

Planes Read(SP<Proc::IDataVideo const> const& frame, std::size_t count)
{
    Planes planes(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto const plane = frame->GetPlane(i);
        for (int y = 0; y < plane.rows; ++y)
            planes[i].insert(planes[i].end(), plane.data + y * plane.stride,
                             plane.data + y * plane.stride + plane.rowBytes);
    }
    return planes;
}

// Each row of each plane repeated `times` times across: the frame tiled by copies of itself side by side.
Planes Tiled(Planes const& planes, int height, std::vector<int> const& rowsOfPlane, int times)
{
    Planes tiled(planes.size());
    for (std::size_t i = 0; i < planes.size(); ++i) {
        int const rows = rowsOfPlane.empty() ? height : rowsOfPlane[i];
        std::size_t const rowBytes = planes[i].size() / static_cast<std::size_t>(rows);
        for (int y = 0; y < rows; ++y)
            for (int t = 0; t < times; ++t)
                tiled[i].insert(tiled[i].end(), planes[i].begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                                planes[i].begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
    }
    return tiled;
}

struct Case {
    std::string what;
    PixFmt from;
    PixFmt to;
    int width;
    int height;
    Planes in;
    Planes out;
    Proc::Color pad = Proc::Color::Black();
    // Rows of each plane of both frames when the chroma has fewer rows than the luma; empty: the frame's height.
    std::vector<int> rowsIn = {};
    std::vector<int> rowsOut = {};
    // Whether copies side by side (as wide as the vector kernels take) give the copies of the result.
    bool tiles = true;
};

// Black, white, red, green, blue and (10, 200, 60), as packed red, green, blue bytes.
std::vector<int> const g_rgb{0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 200, 60};

// The bytes worked out from the formulas of the BT.601 conversions, each sum rounded half away from zero and held
// to 0..255 (none of the sums below lies exactly halfway):
//   Y = 16 + 0.257 R + 0.504 G + 0.098 B     U = 128 - 0.148 R - 0.291 G + 0.439 B     V = 128 + 0.439 R - 0.368 G
//   - 0.071 B;  R = 1.164 (Y - 16) + 1.596 (V - 128)   G = 1.164 (Y - 16) - 0.392 (U - 128) - 0.813 (V - 128)
//   B = 1.164 (Y - 16) + 2.017 (U - 128);  grey = 0.299 R + 0.587 G + 0.114 B;
// subsampled chroma is the mean of the block's full-size chroma bytes rounded half up; alpha that the target cannot
// hold lays the colour over the pad, c a / 255 + pad (1 - a / 255).
std::vector<Case> const& Cases()
{
    static std::vector<Case> const cases{
        // red: Y = 16 + 65.535 = 81.535, U = 128 - 37.74 = 90.26, V = 128 + 111.945 = 239.945;
        // (10, 200, 60): Y = 16 + 2.57 + 100.8 + 5.88 = 125.25, U = 94.66, V = 54.53.
        {"rgb24 to yuv444p",
         PIX_FMT_RGB24,
         PIX_FMT_YUV444P,
         6,
         1,
         {g_rgb},
         {{16, 235, 82, 145, 41, 125}, {128, 128, 90, 54, 240, 95}, {128, 128, 240, 34, 110, 55}}},
        {"bgr24 to yuv444p (red, then (10, 200, 60))",
         PIX_FMT_BGR24,
         PIX_FMT_YUV444P,
         2,
         1,
         {{0, 0, 255, 60, 200, 10}},
         {{82, 125}, {90, 95}, {240, 55}}},
        // (81, 90, 240): R = 75.9 + 178.5 = 254.412, G = -0.5 held to 0, B = -0.986 held to 0;
        // (126, 110, 160): R = 128.04 + 51.072 = 179.112, G = 128.04 + 7.056 - 26.016 = 109.08, B = 91.734;
        // (0, 0, 0): G = -18.624 + 50.176 + 104.064 = 135.616, R and B below 0; (255, 255, 255): G = 125.161.
        {"yuv444p to rgb24",
         PIX_FMT_YUV444P,
         PIX_FMT_RGB24,
         8,
         1,
         {{16, 235, 81, 145, 41, 126, 0, 255},
          {128, 128, 90, 54, 240, 110, 0, 255},
          {128, 128, 240, 34, 110, 160, 0, 255}},
         {{0, 0, 0, 255, 255, 255, 254, 0, 0, 0, 255, 1, 0, 0, 255, 179, 109, 92, 0, 136, 0, 255, 125, 255}}},
        // red: 0.299 * 255 = 76.245; green: 149.685; blue: 29.07; (10, 200, 60): 2.99 + 117.4 + 6.84 = 127.23.
        {"rgb24 to gray8", PIX_FMT_RGB24, PIX_FMT_GRAY8, 6, 1, {g_rgb}, {{0, 255, 76, 150, 29, 127}}},
        {"gray8 to rgb24",
         PIX_FMT_GRAY8,
         PIX_FMT_RGB24,
         3,
         1,
         {{0, 100, 255}},
         {{0, 0, 0, 100, 100, 100, 255, 255, 255}}},
        // Y = 16 + 0.859 g: 101.9 for 100, 235.045 for 255.
        {"gray8 to yuv444p",
         PIX_FMT_GRAY8,
         PIX_FMT_YUV444P,
         3,
         1,
         {{0, 100, 255}},
         {{16, 102, 235}, {128, 128, 128}, {128, 128, 128}}},
        // Through the colours: (179, 109, 92) gives 53.521 + 63.983 + 10.488 = 127.992; (254, 0, 0) gives 75.946.
        {"yuv444p to gray8", PIX_FMT_YUV444P, PIX_FMT_GRAY8, 2, 1, {{126, 81}, {110, 90}, {160, 240}}, {{128, 76}}},
        // Rows red, green, red, white and blue, (10, 200, 60), (10, 200, 60), black. The chroma of the left block:
        // U (90 + 54 + 240 + 95 + 2) / 4 = 120, V (240 + 34 + 110 + 55 + 2) / 4 = 110; of the right one:
        // U (90 + 128 + 95 + 128 + 2) / 4 = 110, V (240 + 128 + 55 + 128 + 2) / 4 = 138.
        {"rgb24 to yuv420p",
         PIX_FMT_RGB24,
         PIX_FMT_YUV420P,
         4,
         2,
         {{255, 0, 0, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 10, 200, 60, 10, 200, 60, 0, 0, 0}},
         {{82, 145, 82, 235, 41, 125, 125, 16}, {120, 110}, {110, 138}},
         Proc::Color::Black(),
         {},
         {2, 1, 1}},
        // Odd sizes: rows red, green, red; blue, (10, 200, 60), (10, 200, 60); red, blue, green. The blocks of the
        // last column and row hold two pixels or one: U (90 + 95) / 2 = 92.5 rounds up to 93, V (240 + 55) / 2 = 147.5
        // to 148; U (90 + 240) / 2 = 165, V (240 + 110) / 2 = 175; the green alone keeps U 54, V 34.
        {"rgb24 to yuv420p, odd width and height",
         PIX_FMT_RGB24,
         PIX_FMT_YUV420P,
         3,
         3,
         {{255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 10, 200, 60, 10, 200, 60, 255, 0, 0, 0, 0, 255, 0, 255, 0}},
         {{82, 145, 82, 41, 125, 125, 82, 41, 145}, {120, 93, 165, 54}, {110, 148, 175, 34}},
         Proc::Color::Black(),
         {},
         {3, 2, 2},
         false},
        // Every pixel of the block takes the chroma (110, 160): (81): R = 75.66 + 51.072 = 126.732, G = 56.7,
        // B = 39.354; (145): 201.228, 131.196, 113.85; (41): 80.172, 10.14, -7.206 held to 0; (126): 179, 109, 92.
        {"yuv420p to rgb24",
         PIX_FMT_YUV420P,
         PIX_FMT_RGB24,
         2,
         2,
         {{81, 145, 41, 126}, {110}, {160}},
         {{127, 57, 39, 201, 131, 114, 80, 10, 0, 179, 109, 92}},
         Proc::Color::Black(),
         {2, 1, 1}},
        // (200, 100, 50) at alpha 128 over black: 200 * 128 / 255 = 100.39, 50.196, 25.098; alpha 0 gives the pad.
        {"rgba to rgb24 over black",
         PIX_FMT_RGBA,
         PIX_FMT_RGB24,
         3,
         1,
         {{200, 100, 50, 128, 200, 100, 50, 0, 200, 100, 50, 255}},
         {{100, 50, 25, 0, 0, 0, 200, 100, 50}}},
        // Over white: 255 - 55 * 128 / 255 = 227.39, 255 - 155 * 128 / 255 = 177.196, 152.098.
        {"rgba to rgb24 over white",
         PIX_FMT_RGBA,
         PIX_FMT_RGB24,
         2,
         1,
         {{200, 100, 50, 128, 200, 100, 50, 0}},
         {{227, 177, 152, 255, 255, 255}},
         Proc::Color::White()},
        // Over black (100, 50, 25), then 29.9 + 29.35 + 2.85 = 62.1.
        {"rgba to gray8 over black", PIX_FMT_RGBA, PIX_FMT_GRAY8, 1, 1, {{200, 100, 50, 128}}, {{62}}},
        {"rgba to bgra", PIX_FMT_RGBA, PIX_FMT_BGRA, 2, 1, {{1, 2, 3, 4, 5, 6, 7, 8}}, {{3, 2, 1, 4, 7, 6, 5, 8}}},
        {"rgba to argb", PIX_FMT_RGBA, PIX_FMT_ARGB, 2, 1, {{1, 2, 3, 4, 5, 6, 7, 8}}, {{4, 1, 2, 3, 8, 5, 6, 7}}},
        {"abgr to rgba", PIX_FMT_ABGR, PIX_FMT_RGBA, 1, 1, {{4, 3, 2, 1}}, {{1, 2, 3, 4}}},
        // A colour gets an opaque alpha; the spare byte of a format without alpha is 0.
        {"rgb24 to rgba", PIX_FMT_RGB24, PIX_FMT_RGBA, 2, 1, {{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 255, 4, 5, 6, 255}}},
        {"rgb24 to rgb0", PIX_FMT_RGB24, PIX_FMT_RGB0, 2, 1, {{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 0, 4, 5, 6, 0}}},
        {"rgb24 to 0bgr", PIX_FMT_RGB24, PIX_FMT_0BGR, 1, 1, {{1, 2, 3}}, {{0, 3, 2, 1}}},
        {"bgr0 to rgb24", PIX_FMT_BGR0, PIX_FMT_RGB24, 1, 1, {{3, 2, 1, 99}}, {{1, 2, 3}}},
        // The alpha plane is the alpha byte, both ways.
        {"yuva444p to rgba", PIX_FMT_YUVA444P, PIX_FMT_RGBA, 1, 1, {{126}, {110}, {160}, {77}}, {{179, 109, 92, 77}}},
        {"rgba to yuva444p", PIX_FMT_RGBA, PIX_FMT_YUVA444P, 1, 1, {{255, 0, 0, 9}}, {{82}, {90}, {240}, {9}}},
        // The palette holds blue, green, red, alpha: entry 0 (30, 20, 10, 255), entry 1 (3, 2, 1, 255).
        {"pal8 to rgb24",
         PIX_FMT_PAL8,
         PIX_FMT_RGB24,
         2,
         1,
         {{1, 0}, {30, 20, 10, 255, 3, 2, 1, 255}},
         {{1, 2, 3, 10, 20, 30}},
         Proc::Color::Black(),
         {},
         {},
         false},
    };
    return cases;
}

} // namespace

// The plain code converts rows narrower than 16 pixels; copies of a case side by side (20 and 40 pixels wide) go
// through the vector kernels, which must give the same bytes.
TEST(PixelConversionValues, EachFormatPairGivesTheBytesOfItsFormula)
{
    for (auto const& c : Cases()) {
        std::vector<int> const copies =
            c.tiles ? std::vector<int>{1, (20 + c.width - 1) / c.width, (40 + c.width - 1) / c.width}
                    : std::vector<int>{1};
        for (int times : copies) {
            auto const in = Tiled(c.in, c.height, c.rowsIn, times);
            auto const source = Make(c.from, c.width * times, c.height, in);
            auto const result = Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(source), c.to, c.pad,
                                                         *Proc::IFactoryDataVideo::Default());
            EXPECT_EQ(Read(result, c.out.size()), Tiled(c.out, c.height, c.rowsOut, times))
                << c.what << ", " << c.width * times << " pixels wide";
        }
    }
}

// Converting into a frame writes only the planes asked for and leaves the others as they were.
TEST(PixelConversionValues, OnlyThePlanesAskedForAreWritten)
{
    auto const source = Make(PIX_FMT_RGB24, 6, 1, {g_rgb});
    auto target = Make(PIX_FMT_YUV444P, 6, 1, {{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}});
    Proc::ConvertPixelFormatInto(*source, *target, Proc::Color::Black(), 1u);
    EXPECT_EQ(Read(target, 3), (Planes{{16, 235, 82, 145, 41, 125}, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}}));
    Proc::ConvertPixelFormatInto(*source, *target, Proc::Color::Black(), ~1u);
    EXPECT_EQ(Read(target, 3),
              (Planes{{16, 235, 82, 145, 41, 125}, {128, 128, 90, 54, 240, 95}, {128, 128, 240, 34, 110, 55}}));
}

// The colour of one pixel, read from any format.
TEST(PixelConversionValues, GetPixelReadsTheColourOfOnePixel)
{
    auto const yuv = Make(PIX_FMT_YUVA444P, 2, 1, {{16, 126}, {128, 110}, {128, 160}, {255, 77}});
    auto const colour = Proc::GetPixel(SP<Proc::IDataVideo const>(yuv), 1, 0);
    EXPECT_EQ(colour.rgba(), Proc::Color(179, 109, 92, 77).rgba());
    auto const bgr = Make(PIX_FMT_BGR24, 2, 2, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2, 1}});
    EXPECT_EQ(Proc::GetPixel(SP<Proc::IDataVideo const>(bgr), 1, 1).rgba(), Proc::Color(1, 2, 3, 255).rgba());
}
