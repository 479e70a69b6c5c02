/*
 * Holds one table of pixel format layouts and answers lookups and plane size questions from it.
 * Packed and Yuv fill in the two common kinds of entry, while grey and palette formats are set up
 * by hand. Find and AllFormats both read the table, so a format added there shows up in both; the
 * plane size methods use only the flags and shifts of their own entry.
 */
#include "Fenwarp/PixFmtDescription.h"

#include <algorithm>

namespace Kelvor {
namespace {

// r, g, b and a are byte positions within the pixel; a = -1 means no alpha and also clears
// hasAlpha.
PixFmtDescription Packed(PixFmt format, char const* name, int bytes, int r, int g, int b, int a)
{
    PixFmtDescription d;
    d.format = format;
    d.name = name;
    d.planeCount = 1;
    d.bytesPerPixel[0] = bytes;
    d.red = r;
    d.green = g;
    d.blue = b;
    d.alpha = a;
    d.hasAlpha = a >= 0;
    return d;
}

// The shifts are base-2 logarithms: 1, 0 halves chroma across only. Alpha adds a fourth plane.
PixFmtDescription Yuv(PixFmt format, char const* name, int shiftW, int shiftH, bool alpha)
{
    PixFmtDescription d;
    d.format = format;
    d.name = name;
    d.planeCount = alpha ? 4 : 3;
    for (int i = 0; i < d.planeCount; ++i)
        d.bytesPerPixel[i] = 1;
    d.log2ChromaW = shiftW;
    d.log2ChromaH = shiftH;
    d.hasAlpha = alpha;
    d.isPlanarYuv = true;
    return d;
}

std::vector<PixFmtDescription> const& Table()
{
    // Built once on first use and constant afterwards, so the pointers that Find hands out stay
    // valid until the program's static objects are destroyed.
    static std::vector<PixFmtDescription> const table = [] {
        std::vector<PixFmtDescription> t;
        t.push_back(Yuv(PIX_FMT_YUV420P, "yuv420p", 1, 1, false));
        t.push_back(Packed(PIX_FMT_RGB24, "rgb24", 3, 0, 1, 2, -1));
        t.push_back(Packed(PIX_FMT_BGR24, "bgr24", 3, 2, 1, 0, -1));
        t.push_back(Yuv(PIX_FMT_YUV422P, "yuv422p", 1, 0, false));
        t.push_back(Yuv(PIX_FMT_YUV444P, "yuv444p", 0, 0, false));
        // Not marked as planar YUV and without colour positions, so red, green and blue stay -1.
        PixFmtDescription gray;
        gray.format = PIX_FMT_GRAY8;
        gray.name = "gray";
        gray.planeCount = 1;
        gray.bytesPerPixel[0] = 1;
        t.push_back(gray);
        PixFmtDescription pal;
        pal.format = PIX_FMT_PAL8;
        pal.name = "pal8";
        pal.planeCount = 2;
        pal.bytesPerPixel[0] = 1;
        pal.bytesPerPixel[1] = 4;
        pal.hasPalette = true;
        pal.hasAlpha = true;
        t.push_back(pal);
        t.push_back(Packed(PIX_FMT_ARGB, "argb", 4, 1, 2, 3, 0));
        t.push_back(Packed(PIX_FMT_RGBA, "rgba", 4, 0, 1, 2, 3));
        t.push_back(Packed(PIX_FMT_ABGR, "abgr", 4, 3, 2, 1, 0));
        t.push_back(Packed(PIX_FMT_BGRA, "bgra", 4, 2, 1, 0, 3));
        t.push_back(Yuv(PIX_FMT_YUVA420P, "yuva420p", 1, 1, true));
        t.push_back(Yuv(PIX_FMT_YUVA422P, "yuva422p", 1, 0, true));
        t.push_back(Yuv(PIX_FMT_YUVA444P, "yuva444p", 0, 0, true));
        // These four have a filler byte where alpha would be: still 4 bytes per pixel, but no
        // alpha position.
        t.push_back(Packed(PIX_FMT_0RGB, "0rgb", 4, 1, 2, 3, -1));
        t.push_back(Packed(PIX_FMT_RGB0, "rgb0", 4, 0, 1, 2, -1));
        t.push_back(Packed(PIX_FMT_0BGR, "0bgr", 4, 3, 2, 1, -1));
        t.push_back(Packed(PIX_FMT_BGR0, "bgr0", 4, 2, 1, 0, -1));
        return t;
    }();
    return table;
}

} // namespace

PixFmtDescription const* PixFmtDescription::Find(PixFmt format)
{
    auto const& table = Table();
    auto it = std::find_if(table.begin(), table.end(), [format](auto const& d) { return d.format == format; });
    return it == table.end() ? nullptr : &*it;
}

std::vector<PixFmt> const& PixFmtDescription::AllFormats()
{
    static std::vector<PixFmt> const formats = [] {
        std::vector<PixFmt> result;
        for (auto const& d : Table())
            result.push_back(d.format);
        return result;
    }();
    return formats;
}

int PixFmtDescription::PlaneWidth(int index, int width) const
{
    // The palette is one row of 256 entries whatever the frame size, 256 * 4 = 1024 bytes.
    if (hasPalette && index == 1)
        return 256;
    // Plane 3, the alpha plane, is left out because it has the full frame size.
    bool const chroma = isPlanarYuv && (index == 1 || index == 2);
    // Shifting the negated width rounds down, so negating back rounds up: for width 5 and shift 1,
    // -5 >> 1 is -3 and the result 3, where 5 >> 1 would lose the last column.
    return chroma ? -((-width) >> log2ChromaW) : width;
}

int PixFmtDescription::PlaneHeight(int index, int height) const
{
    if (hasPalette && index == 1)
        return 1;
    bool const chroma = isPlanarYuv && (index == 1 || index == 2);
    return chroma ? -((-height) >> log2ChromaH) : height;
}

} // namespace Kelvor
