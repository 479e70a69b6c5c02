/*
 * Finds the darkest pixel of the frame, takes its colour cast, and then repaints the pixels in
 * which the chosen channel outweighs the other two. A table of byte positions per pixel format
 * lets one pair of loops serve every listed layout. The two passes run in that order over a deep
 * copy, which becomes the frame at the end.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectColorReduce.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Kelvor::Proc {
namespace {

// The usual luma weights for red, green and blue; the zero belongs to the byte that holds no
// colour.
double const g_weight[4] = {0.299, 0.587, 0.114, 0.0};

// For a chosen channel, channelOrders gives the byte position of that channel first and then those
// of the other two. colorIndex goes the other way, from byte position to index in g_weight. In
// BGRA, red is at byte 2, and colorIndex[2] = 0 leads to 0.299.
struct DescType {
    PixFmt pixelFormat;
    std::uint8_t channelOrders[3][3];
    std::uint8_t colorIndex[4];
};

std::vector<DescType> const g_allowedFormatDescription{
    {PIX_FMT_RGB24, {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}, {0, 1, 2, 3}},
    {PIX_FMT_BGR24, {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}, {2, 1, 0, 3}},
    {PIX_FMT_RGBA, {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}, {0, 1, 2, 3}},
    {PIX_FMT_RGB0, {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}, {0, 1, 2, 3}},
    {PIX_FMT_BGRA, {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}, {2, 1, 0, 3}},
    {PIX_FMT_BGR0, {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}, {2, 1, 0, 3}},
    {PIX_FMT_ARGB, {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}, {3, 0, 1, 2}},
    {PIX_FMT_0RGB, {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}, {3, 0, 1, 2}},
    {PIX_FMT_ABGR, {{3, 1, 2}, {2, 1, 3}, {1, 2, 3}}, {3, 2, 1, 0}},
    {PIX_FMT_0BGR, {{3, 1, 2}, {2, 1, 3}, {1, 2, 3}}, {3, 2, 1, 0}},
};

// Built from the table above, so the accepted formats and the rows cannot drift apart. It must
// stay below the table, since globals in a file are initialised in order.
std::vector<PixFmt> const g_allowed = [] {
    std::vector<PixFmt> formats;
    for (auto const& row : g_allowedFormatDescription)
        formats.push_back(row.pixelFormat);
    return formats;
}();

// Neutralises one colour where it dominates: such pixels become a grey of the other two colours,
// tinted with the cast of the photo's darkest pixel.
class ColorReduce : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectColorReduce> {
public:
    using EffectBaseCSC::EffectBaseCSC;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowed; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        auto const& d = DescribeFormat(frame->GetPixelFormat());
        auto const row = std::find_if(g_allowedFormatDescription.begin(), g_allowedFormatDescription.end(),
                                      [&](DescType const& r) { return r.pixelFormat == d.format; });
        int const channel = settings.channel;
        // The channel is checked before it indexes the three rows of channelOrders.
        if (row == g_allowedFormatDescription.end() || channel < 0 || channel > 2)
            throw std::runtime_error("logic error");
        auto output = frame->Clone(IDataVideo::CloneDeep);
        auto const& order = row->channelOrders[channel];
        int const o0 = order[0], o1 = order[1], o2 = order[2];
        double const w0 = g_weight[row->colorIndex[o0]];
        double const w1 = g_weight[row->colorIndex[o1]];
        double const w2 = g_weight[row->colorIndex[o2]];
        int const bpp = d.bytesPerPixel[0];
        auto const plane = output->GetPlane(0);
        int const width = plane.rowBytes / bpp;

        double minimum = std::numeric_limits<double>::max();
        int d0 = 0, d1 = 0, d2 = 0;
        for (int y = 0; y < plane.rows; ++y) {
            auto const* p = plane.data + y * plane.stride;
            for (int x = 0; x < width; ++x, p += bpp) {
                double const sum = p[o1] * w1 + p[o0] * w0 + p[o2] * w2;
                // Of several equally dark pixels the first one counts. The scan must finish before
                // any pixel is repainted, or the cast would come from changed values.
                if (sum < minimum) {
                    minimum = sum;
                    d0 = p[o0];
                    d1 = p[o1];
                    d2 = p[o2];
                }
            }
        }
        // Removing the smallest component leaves only the cast: a darkest pixel of 30, 20, 25
        // gives 10, 0, 5.
        int const m = std::min({d0, d1, d2});
        int const t0 = d0 - m, t1 = d1 - m, t2 = d2 - m;
        double const limit = settings.threshold * 0.5;
        for (int y = 0; y < plane.rows; ++y) {
            auto* p = plane.data + y * plane.stride;
            for (int x = 0; x < width; ++x, p += bpp) {
                double const a = p[o0] * w0;
                double const rest = p[o2] * w2 + p[o1] * w1;
                // Black gives 0 / 0, which compares false, so the negated test skips it. If only
                // the chosen channel is set, the ratio is infinite and the pixel becomes the bare
                // tint.
                if (!(a / rest > limit))
                    continue;
                // With red chosen and a threshold of 1, the pixel 200, 100, 50 has a = 59.8 and
                // rest = 64.4. The ratio 0.93 is above 0.5, so v = 32.2 / 0.299, rounded to 108,
                // and the tint 10, 0, 5 makes it 118, 108, 113.
                int const v = RoundToByte(rest * 0.5 / w0);
                // A tint plus the grey saturates at white.
                p[o0] = ClampToByte(t0 + v);
                // Only the three colour bytes are written, so a fourth byte keeps the value from
                // the copy.
                p[o1] = ClampToByte(t1 + v);
                p[o2] = ClampToByte(t2 + v);
            }
        }
        frame = output;
    }
};

} // namespace

SP<IOneInputEffectVideo> CreateColorReduce(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, ColorReduce>(factory, frameFactory);
}

} // namespace Kelvor::Proc
