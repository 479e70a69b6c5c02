/*
 * Averages the reference colour's three channels to a grey level and builds a table for each
 * channel that carries its reference value to that level. The tables are then applied to a deep
 * copy of the frame, which replaces the caller's frame.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectWhiteBalance.h"

namespace Kelvor::Proc {
namespace {

std::vector<PixFmt> const g_allowed{PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA,
                                    PIX_FMT_RGBA,  PIX_FMT_RGB0,  PIX_FMT_BGR0};

// The curve of one channel through (0, 0), (v, m) and (255, 255), with a line of slope 2 above v where the
// straight line would be too steep.
ByteTable ChannelTable(int v, int m)
{
    ByteTable t{};
    // Whole-number steepness above v; the test for 255 avoids dividing by zero. For v = 230 and m
    // = 100 it is 155 / 25 = 6, so the gentler line is used and input 255 ends at 150.
    int const s = v != 255 ? (255 - m) / (255 - v) : 0;
    for (int i = 0; i < 256; ++i) {
        int value;
        if (s >= 5)
            value = i <= v ? (i * m) / v : m + 2 * (i - v);
        else if (v == 0)
            value = m + (i * (255 - m)) / 255;
        else
            value = i <= v ? (i * m) / v : m + ((i - v) * (255 - m)) / (255 - v);
        t[i] = ClampToByte(value);
    }
    return t;
}

// Makes the reference colour neutral grey, one table per byte of the pixel.
class WhiteBalance : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectWhiteBalance> {
public:
    using EffectBaseCSC::EffectBaseCSC;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowed; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        Color const& c = settings.color;
        // For (200, 180, 160) the mean is 180: the tables send 200, 180 and 160 all to 180.
        unsigned const m = (static_cast<unsigned>(c.r) + c.g + c.b) / 3;
        ByteTable const tables[3] = {ChannelTable(c.r, static_cast<int>(m)), ChannelTable(c.g, static_cast<int>(m)),
                                     ChannelTable(c.b, static_cast<int>(m))};
        int const bpp = DescribeFormat(frame->GetPixelFormat()).bytesPerPixel[0];
        SP<IDataVideo const> const source(frame);
        // The deep copy also supplies what the loop does not write, such as the fourth byte of a
        // four-byte pixel.
        auto out = source->Clone(IDataVideo::CloneDeep);
        auto const in = source->GetPlane(0);
        auto const target = out->GetPlane(0);
        for (int y = 0; y < in.rows; ++y) {
            auto const* s = in.data + y * in.stride;
            auto* t = target.data + y * target.stride;
            for (int x = 0; x + bpp <= in.rowBytes; x += bpp)
                for (int k = 0; k < 3; ++k)
                    t[x + k] = tables[k][s[x + k]];
        }
        frame = out;
    }
};

} // namespace

SP<IOneInputEffectVideo> CreateWhiteBalance(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, WhiteBalance>(factory, frameFactory);
}

} // namespace Kelvor::Proc
