/*
 * Builds a 256-entry table from the settings for every frame and sends plane 0 through it into a
 * new frame, while the other planes are copied. The table starts as the identity and takes in the
 * lift, the gain and the levels in that order, each only when its setting asks for it. The levels
 * are measured on the incoming frame, before lift and gain.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectBalanceLuma.h"

#include <cmath>
#include <cstdlib>

namespace Kelvor::Proc {
namespace {

// Cuts the fraction toward zero, then clamps to 0..255.
std::uint8_t Clamp(double value)
{
    return ClampToByte(static_cast<long long>(value));
}

// Corrects the luma by one tone curve of shadow and highlight lifts, a gain and automatic levels; the
// chroma planes pass unchanged.
class BalanceLuma : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectBalanceLuma> {
public:
    using EffectBaseCSC::EffectBaseCSC;

protected:
    // Plane 0 is treated as luma of one byte a sample, so a format added to the list must be laid
    // out that way.
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return s_colorSpaceList; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        SP<IDataVideo const> const source(frame);
        lut = IdentityTable();
        if (settings.shadows != 0 || settings.highlights != 0)
            Compose(lut, LiftTable());
        if (settings.brightness != 0)
            Compose(lut, GainTable());
        if (settings.autoLevels)
            Compose(lut, LevelsTable(*source));
        auto result = frameFactory->CreateFrame(source->GetPixelFormat(), source->GetFrameInfo());
        MapPlane(source->GetPlane(0), result->GetPlane(0), lut);
        auto const& d = DescribeFormat(source->GetPixelFormat());
        for (std::size_t i = 1; i < static_cast<std::size_t>(d.planeCount); ++i)
            CopyPlane(source->GetPlane(i), result->GetPlane(i));
        CopyExtraPlanes(*source, *result);
        frame = result;
    }

private:
    // The lift grows with the setting times the root of its size, which keeps the sign. Shadows
    // weigh fully at black and fade to almost nothing at white: a setting of 100 lifts 0 to 41 and
    // 128 to 149. Highlights weigh the other way and start from the shadow result.
    ByteTable LiftTable() const
    {
        ByteTable t = IdentityTable();
        double const a = settings.shadows;
        double const b = settings.highlights;
        if (settings.shadows != 0)
            for (int i = 0; i < 256; ++i)
                t[i] = Clamp(t[i] + ((((256 - i) / 256.0) * a * std::sqrt(std::abs(a))) / 7.0) * 0.29 + 0.5);
        if (settings.highlights != 0)
            for (int i = 0; i < 256; ++i)
                t[i] = Clamp(t[i] - ((((i / 256.0) * (-b) * std::sqrt(std::abs(b))) / 7.0) * 0.29 + 0.5));
        return t;
    }

    // Four percent a step: 10 gives 1.4 and takes 100 to 140, while -10 divides by 1.4 and takes
    // it to 71.
    ByteTable GainTable() const
    {
        double f = std::abs(settings.brightness) * 0.04 + 1.0;
        if (settings.brightness < 0)
            f = 1.0 / f;
        ByteTable t{};
        for (int i = 0; i < 256; ++i)
            t[i] = Clamp(i * f + 0.5);
        return t;
    }

    static ByteTable LevelsTable(IDataVideo const& frame)
    {
        std::uint64_t histogram[256] = {};
        auto const plane = frame.GetPlane(0);
        for (int y = 0; y < plane.rows; ++y) {
            auto const* row = plane.data + y * plane.stride;
            for (int x = 0; x < plane.rowBytes; ++x)
                ++histogram[row[x]];
        }
        auto const info = frame.GetFrameInfo();
        std::uint32_t const n = info.width * info.height;
        // The targets are 0.1% of the pixels at the dark end and 0.01% at the bright end: 1920 by
        // 1080 gives 2073 and 207. Below 1000 and 10000 pixels they are 0, and the levels stay at
        // 0 and 255.
        auto const lowCount = static_cast<std::uint32_t>(n * 10.0 / 10000.0);
        auto const highCount = static_cast<std::uint32_t>(n / 10000.0);
        int low = 0;
        for (std::uint64_t sum = 0; low < 255; ++low) {
            sum += histogram[low];
            if (sum >= lowCount)
                break;
        }
        int high = 255;
        for (std::uint64_t sum = 0; high > 0; --high) {
            sum += histogram[high];
            if (sum >= highCount)
                break;
        }
        ByteTable t = IdentityTable();
        // Equal levels, as a large plane of one value gives, would divide by zero below.
        if (low == high)
            return t;
        // With levels 20 and 220, the value 120 becomes 100 * 255 / 200 = 127.5, which rounds to
        // 128.
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<std::uint8_t>(
                static_cast<int>(std::min(255.0, std::max(0.0, (i - low) * 255.0 / (high - low))) + 0.5));
        return t;
    }

    static std::vector<PixFmt> const s_colorSpaceList;
    ByteTable lut{};
};

std::vector<PixFmt> const BalanceLuma::s_colorSpaceList{PIX_FMT_YUV444P, PIX_FMT_YUV420P,  PIX_FMT_YUV422P,
                                                        ToPixFmt(31),    PIX_FMT_YUVA444P, PIX_FMT_YUVA420P};

} // namespace

SP<IOneInputEffectVideo> CreateBalanceLuma(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, BalanceLuma>(factory, frameFactory);
}

} // namespace Kelvor::Proc
