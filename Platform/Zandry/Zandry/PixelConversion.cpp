#include "Zandry/PixelConversion.h"

#include "Trivane/ProcException.h"

#include "Fenwarp/PixFmtDescription.h"

#include <cmath>
#include <vector>

namespace Kelvor::Proc {
namespace {

std::uint8_t Clamp(double value)
{
    double const r = std::round(value);
    return static_cast<std::uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
}

PixFmtDescription const& Describe(PixFmt format)
{
    auto const* d = PixFmtDescription::Find(format);
    if (!d)
        VELMORA_THROW(ProcException, "Unknown pixel format " + std::to_string(format));
    return *d;
}

Color YuvToColor(int y, int u, int v, int a)
{
    double const c = 1.164 * (y - 16);
    return Color(Clamp(c + 1.596 * (v - 128)), Clamp(c - 0.392 * (u - 128) - 0.813 * (v - 128)),
                 Clamp(c + 2.017 * (u - 128)), static_cast<std::uint8_t>(a));
}

Color PixelAt(IDataVideo const& frame, PixFmtDescription const& d, int x, int y)
{
    if (d.isPlanarYuv) {
        int const cx = x >> d.log2ChromaW;
        int const cy = y >> d.log2ChromaH;
        int const a = d.hasAlpha ? *frame.GetPlane(3).GetOffsetPtr(x, y) : 255;
        return YuvToColor(*frame.GetPlane(0).GetOffsetPtr(x, y), *frame.GetPlane(1).GetOffsetPtr(cx, cy),
                          *frame.GetPlane(2).GetOffsetPtr(cx, cy), a);
    }
    if (d.format == PIX_FMT_GRAY8) {
        auto const g = *frame.GetPlane(0).GetOffsetPtr(x, y);
        return Color(g, g, g);
    }
    if (d.hasPalette) {
        auto const* entry = frame.GetPlane(1).data + 4 * *frame.GetPlane(0).GetOffsetPtr(x, y);
        return Color(entry[2], entry[1], entry[0], entry[3]);
    }
    auto const* p = frame.GetPlane(0).GetOffsetPtr(x, y);
    return Color(p[d.red], p[d.green], p[d.blue], d.alpha >= 0 ? p[d.alpha] : 255);
}

// Rows of RGBA pixels of the whole frame.
std::vector<Color> ToColors(IDataVideo const& frame, PixFmtDescription const& d)
{
    auto const info = frame.GetFrameInfo();
    std::vector<Color> colors(static_cast<std::size_t>(info.width) * info.height);
    for (std::uint32_t y = 0; y < info.height; ++y)
        for (std::uint32_t x = 0; x < info.width; ++x)
            colors[y * info.width + x] = PixelAt(frame, d, static_cast<int>(x), static_cast<int>(y));
    return colors;
}

Color Over(Color const& c, Color const& pad)
{
    if (c.a == 255)
        return c;
    double const a = c.a / 255.0;
    return Color(Clamp(c.r * a + pad.r * (1 - a)), Clamp(c.g * a + pad.g * (1 - a)), Clamp(c.b * a + pad.b * (1 - a)));
}

void WritePacked(IDataVideo& frame, PixFmtDescription const& d, std::vector<Color> const& colors)
{
    auto const info = frame.GetFrameInfo();
    auto plane = frame.GetPlane(0);
    for (std::uint32_t y = 0; y < info.height; ++y)
        for (std::uint32_t x = 0; x < info.width; ++x) {
            auto const& c = colors[y * info.width + x];
            auto* p = plane.GetOffsetPtr(static_cast<int>(x), static_cast<int>(y));
            if (d.format == PIX_FMT_GRAY8) {
                p[0] = Clamp(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
                continue;
            }
            if (d.bytesPerPixel[0] == 4)
                p[0] = p[1] = p[2] = p[3] = 0;
            p[d.red] = c.r;
            p[d.green] = c.g;
            p[d.blue] = c.b;
            if (d.alpha >= 0)
                p[d.alpha] = c.a;
        }
}

void WriteYuv(IDataVideo& frame, PixFmtDescription const& d, std::vector<Color> const& colors)
{
    auto const info = frame.GetFrameInfo();
    int const w = static_cast<int>(info.width);
    int const h = static_cast<int>(info.height);
    auto luma = frame.GetPlane(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *luma.GetOffsetPtr(x, y) = colors[y * w + x].y();
    if (d.hasAlpha) {
        auto alpha = frame.GetPlane(3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                *alpha.GetOffsetPtr(x, y) = colors[y * w + x].a;
    }
    auto u = frame.GetPlane(1);
    auto v = frame.GetPlane(2);
    int const bw = 1 << d.log2ChromaW;
    int const bh = 1 << d.log2ChromaH;
    for (int cy = 0; cy < u.rows; ++cy)
        for (int cx = 0; cx < u.Width(); ++cx) {
            double su = 0, sv = 0;
            int n = 0;
            for (int y = cy * bh; y < std::min(h, (cy + 1) * bh); ++y)
                for (int x = cx * bw; x < std::min(w, (cx + 1) * bw); ++x, ++n) {
                    su += colors[y * w + x].u();
                    sv += colors[y * w + x].v();
                }
            *u.GetOffsetPtr(cx, cy) = Clamp(n ? su / n : 128);
            *v.GetOffsetPtr(cx, cy) = Clamp(n ? sv / n : 128);
        }
}

} // namespace

Color GetPixel(SP<IDataVideo const> const& frame, int x, int y)
{
    return PixelAt(*frame, Describe(frame->GetPixelFormat()), x, y);
}

SP<IDataVideo> ConvertPixelFormat(SP<IDataVideo const> const& source, PixFmt target, Color const& pad,
                                  IFactoryDataVideo const& frames)
{
    auto const& from = Describe(source->GetPixelFormat());
    auto const& to = Describe(target);
    if (to.hasPalette)
        VELMORA_THROW(ProcException, std::string("Conversion into ") + to.name + " is not supported");
    auto colors = ToColors(*source, from);
    if (!to.hasAlpha)
        for (auto& c : colors)
            c = Over(c, pad);
    auto result = frames.CreateFrame(target, source->GetFrameInfo());
    result->SetAttribute(0, source->GetAttribute(0));
    result->SetAttribute(1, source->GetAttribute(1));
    if (to.isPlanarYuv)
        WriteYuv(*result, to, colors);
    else
        WritePacked(*result, to, colors);
    return result;
}

} // namespace Kelvor::Proc
