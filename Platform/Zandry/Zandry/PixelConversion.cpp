#include "Zandry/PixelConversion.h"

#include "Trivane/ProcException.h"

#include "Fenwarp/PixFmtDescription.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Kelvor::Proc {
namespace {

// Rounds half away from zero and clamps to 0..255.
inline std::uint8_t Clamp(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 254.5)
        return 255;
    return static_cast<std::uint8_t>(static_cast<int>(value + 0.5));
}

PixFmtDescription const& Describe(PixFmt format)
{
    auto const* d = PixFmtDescription::Find(format);
    if (!d)
        VELMORA_THROW(ProcException, "Unknown pixel format " + std::to_string(format));
    return *d;
}

// The products of the BT.601 conversions, one table per term; sums are formed in the same order as the
// formulas, so the results are those of the formulas.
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

    // Each result is the rounded thousandths of an integer sum; only a sum exactly halfway between two bytes
    // takes the double formula, whose rounding error decides such a tie.
    Color FromYuv(int y, int u, int v, int a) const
    {
        int const k = 1164 * (y - 16);
        int const r = Round(k + 1596 * (v - 128));
        int const g = Round(k - 392 * (u - 128) - 813 * (v - 128));
        int const b = Round(k + 2017 * (u - 128));
        return Color(r >= 0 ? static_cast<std::uint8_t>(r) : Clamp(c[y] + rv[v]),
                     g >= 0 ? static_cast<std::uint8_t>(g) : Clamp(c[y] - gu[u] - gv[v]),
                     b >= 0 ? static_cast<std::uint8_t>(b) : Clamp(c[y] + bu[u]), static_cast<std::uint8_t>(a));
    }
    std::uint8_t Y(Color const& p) const
    {
        int const v = Round(16000 + 257 * p.r + 504 * p.g + 98 * p.b);
        return v >= 0 ? static_cast<std::uint8_t>(v) : Clamp(16.0 + yr[p.r] + yg[p.g] + yb[p.b]);
    }
    std::uint8_t U(Color const& p) const
    {
        int const v = Round(128000 - 148 * p.r - 291 * p.g + 439 * p.b);
        return v >= 0 ? static_cast<std::uint8_t>(v) : Clamp(128.0 - ur[p.r] - ug[p.g] + ub[p.b]);
    }
    std::uint8_t V(Color const& p) const
    {
        int const v = Round(128000 + 439 * p.r - 368 * p.g - 71 * p.b);
        return v >= 0 ? static_cast<std::uint8_t>(v) : Clamp(128.0 + vr[p.r] - vg[p.g] - vb[p.b]);
    }
    std::uint8_t Grey(Color const& p) const
    {
        int const v = Round(299 * p.r + 587 * p.g + 114 * p.b);
        return v >= 0 ? static_cast<std::uint8_t>(v) : Clamp(lr[p.r] + lg[p.g] + lb[p.b]);
    }

private:
    // The byte of thousandths rounded half away from zero and clamped; -1 for an exact half.
    static int Round(int thousandths)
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
};

Tables const& Bt601()
{
    static Tables const tables;
    return tables;
}

// Reads row `y` of the source into RGBA colours.
class RowReader {
public:
    RowReader(IDataVideo const& frame, PixFmtDescription const& d) : m_d(d)
    {
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i)
            m_planes[i] = frame.GetPlane(i);
    }

    void Read(int y, std::vector<Color>& row) const
    {
        auto const& t = Bt601();
        int const width = static_cast<int>(row.size());
        if (m_d.isPlanarYuv) {
            auto const* luma = m_planes[0].GetOffsetPtr(0, y);
            auto const* u = m_planes[1].GetOffsetPtr(0, y >> m_d.log2ChromaH);
            auto const* v = m_planes[2].GetOffsetPtr(0, y >> m_d.log2ChromaH);
            auto const* a = m_d.hasAlpha ? m_planes[3].GetOffsetPtr(0, y) : nullptr;
            int const sw = m_d.log2ChromaW;
            for (int x = 0; x < width; ++x)
                row[x] = t.FromYuv(luma[x], u[x >> sw], v[x >> sw], a ? a[x] : 255);
            return;
        }
        auto const* p = m_planes[0].GetOffsetPtr(0, y);
        if (m_d.format == PIX_FMT_GRAY8) {
            for (int x = 0; x < width; ++x)
                row[x] = Color(p[x], p[x], p[x]);
            return;
        }
        if (m_d.hasPalette) {
            auto const* palette = m_planes[1].data;
            for (int x = 0; x < width; ++x) {
                auto const* entry = palette + 4 * p[x];
                row[x] = Color(entry[2], entry[1], entry[0], entry[3]);
            }
            return;
        }
        int const bpp = m_d.bytesPerPixel[0];
        int const r = m_d.red, g = m_d.green, b = m_d.blue, alpha = m_d.alpha;
        for (int x = 0; x < width; ++x, p += bpp)
            row[x] = Color(p[r], p[g], p[b], alpha >= 0 ? p[alpha] : 255);
    }

private:
    PixFmtDescription const& m_d;
    PlaneConst m_planes[4];
};

Color Over(Color const& c, Color const& pad)
{
    if (c.a == 255)
        return c;
    double const a = c.a / 255.0;
    return Color(Clamp(c.r * a + pad.r * (1 - a)), Clamp(c.g * a + pad.g * (1 - a)), Clamp(c.b * a + pad.b * (1 - a)));
}

void WritePackedRow(Plane const& plane, PixFmtDescription const& d, int y, std::vector<Color> const& row)
{
    auto const& t = Bt601();
    auto* p = plane.GetOffsetPtr(0, y);
    int const width = static_cast<int>(row.size());
    if (d.format == PIX_FMT_GRAY8) {
        for (int x = 0; x < width; ++x)
            p[x] = t.Grey(row[x]);
        return;
    }
    int const bpp = d.bytesPerPixel[0];
    for (int x = 0; x < width; ++x, p += bpp) {
        auto const& c = row[x];
        if (bpp == 4)
            p[0] = p[1] = p[2] = p[3] = 0;
        p[d.red] = c.r;
        p[d.green] = c.g;
        p[d.blue] = c.b;
        if (d.alpha >= 0)
            p[d.alpha] = c.a;
    }
}

// Writes one band of rows (the rows of one chroma row) of a planar frame.
void WriteYuvBand(IDataVideo& frame, PixFmtDescription const& d, int top, std::vector<std::vector<Color>> const& rows,
                  int count)
{
    auto const& t = Bt601();
    int const width = static_cast<int>(rows.front().size());
    auto luma = frame.GetPlane(0);
    for (int k = 0; k < count; ++k) {
        auto* out = luma.GetOffsetPtr(0, top + k);
        for (int x = 0; x < width; ++x)
            out[x] = t.Y(rows[k][x]);
    }
    if (d.hasAlpha) {
        auto alpha = frame.GetPlane(3);
        for (int k = 0; k < count; ++k) {
            auto* out = alpha.GetOffsetPtr(0, top + k);
            for (int x = 0; x < width; ++x)
                out[x] = rows[k][x].a;
        }
    }
    auto u = frame.GetPlane(1);
    auto v = frame.GetPlane(2);
    int const cy = top >> d.log2ChromaH;
    int const bw = 1 << d.log2ChromaW;
    auto* outU = u.GetOffsetPtr(0, cy);
    auto* outV = v.GetOffsetPtr(0, cy);
    if (bw == 1 && count == 1) {
        // Full chroma: the mean of one sample is the sample.
        for (int x = 0; x < width; ++x) {
            outU[x] = t.U(rows[0][x]);
            outV[x] = t.V(rows[0][x]);
        }
        return;
    }
    for (int cx = 0; cx < u.Width(); ++cx) {
        int su = 0, sv = 0, n = 0;
        for (int k = 0; k < count; ++k)
            for (int x = cx * bw; x < std::min(width, (cx + 1) * bw); ++x, ++n) {
                su += t.U(rows[k][x]);
                sv += t.V(rows[k][x]);
            }
        // The mean of whole bytes rounded half up, as the rounding of the exact quotient does.
        outU[cx] = static_cast<std::uint8_t>(n ? (2 * su + n) / (2 * n) : 128);
        outV[cx] = static_cast<std::uint8_t>(n ? (2 * sv + n) / (2 * n) : 128);
    }
}

} // namespace

Color GetPixel(SP<IDataVideo const> const& frame, int x, int y)
{
    auto const& d = Describe(frame->GetPixelFormat());
    std::vector<Color> row(static_cast<std::size_t>(x) + 1);
    RowReader(*frame, d).Read(y, row);
    return row.back();
}

SP<IDataVideo> ConvertPixelFormat(SP<IDataVideo const> const& source, PixFmt target, Color const& pad,
                                  IFactoryDataVideo const& frames)
{
    auto const& from = Describe(source->GetPixelFormat());
    auto const& to = Describe(target);
    if (to.hasPalette)
        VELMORA_THROW(ProcException, std::string("Conversion into ") + to.name + " is not supported");
    auto result = frames.CreateFrame(target, source->GetFrameInfo());
    result->SetAttribute(0, source->GetAttribute(0));
    result->SetAttribute(1, source->GetAttribute(1));
    auto const info = source->GetFrameInfo();
    int const width = static_cast<int>(info.width);
    int const height = static_cast<int>(info.height);
    if (width == 0 || height == 0)
        return result;
    RowReader const reader(*source, from);
    int const band = to.isPlanarYuv ? 1 << to.log2ChromaH : 1;
    std::vector<std::vector<Color>> rows(static_cast<std::size_t>(band), std::vector<Color>(width));
    Plane const packed = to.isPlanarYuv ? Plane{} : result->GetPlane(0);
    for (int top = 0; top < height; top += band) {
        int const count = std::min(band, height - top);
        for (int k = 0; k < count; ++k) {
            reader.Read(top + k, rows[k]);
            if (!to.hasAlpha)
                for (auto& c : rows[k])
                    c = Over(c, pad);
        }
        if (to.isPlanarYuv)
            WriteYuvBand(*result, to, top, rows, count);
        else
            WritePackedRow(packed, to, top, rows[0]);
    }
    return result;
}

} // namespace Kelvor::Proc
