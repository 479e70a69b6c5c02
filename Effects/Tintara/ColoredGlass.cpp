/*
 * Tints a frame by blending one settings colour over it, a row at a time. The base class hands
 * over the frame; the code swaps it for a deep copy, orders the colour's bytes to match the pixel
 * format, fills one row buffer with them and blends that same buffer onto each row of the copy.
 * The blend works on plain bytes, so the pixel format matters only while the row is being built.
 */
#include "Tintara/BlendSSE2.h"
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectColoredGlass.h"
#include "Trivane/FilterException.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Kelvor::Proc {
namespace {

// These are the formats the switch in ProcessInternalCSC has a case for. Keep the two in step: a
// format added here alone ends in the exception there. Each is packed into a single plane, which
// is why only plane 0 is blended.
std::vector<PixFmt> const g_allowedPixelFormatsColorGlass{PIX_FMT_ARGB, PIX_FMT_ABGR,  PIX_FMT_RGBA,
                                                          PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_BGR24};

// Lays one flat colour over the whole frame with the chosen opacity, as seen through tinted glass.
class ColoredGlass : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectColoredGlass> {
public:
    using EffectBaseCSC::EffectBaseCSC;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowedPixelFormatsColorGlass; }
    bool CheckForConvertColorspaceToSource() const override { return false; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        // The blend writes in place, so it must work on a deep copy; otherwise other holders of
        // the same pixels would see the tint.
        frame = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        auto const info = frame->GetFrameInfo();
        Plane const plane = frame->GetPlane(0);
        std::uint32_t value = 0;
        int bytesPerPixel = 4;
        switch (frame->GetPixelFormat()) {
        case PIX_FMT_RGB24:
            // Three-byte formats reuse the four-byte value, and the copy below takes just its
            // first three bytes in memory.
            value = settings.color.rgba(), bytesPerPixel = 3;
            break;
        case PIX_FMT_BGR24:
            value = settings.color.bgra(), bytesPerPixel = 3;
            break;
        case PIX_FMT_ARGB:
            value = settings.color.argb();
            break;
        case PIX_FMT_RGBA:
            value = settings.color.rgba();
            break;
        case PIX_FMT_ABGR:
            value = settings.color.abgr();
            break;
        case PIX_FMT_BGRA:
            value = settings.color.bgra();
            break;
        default:
            VELMORA_THROW(FilterException, "Pixel format is not supported!");
        }
        // One row of the colour, as long as a stride; bytes past the last pixel stay 0.
        std::size_t const length = static_cast<std::size_t>(std::abs(plane.stride));
        std::vector<std::uint8_t> row(length, 0);
        for (std::uint32_t x = 0; x < info.width; ++x)
            std::memcpy(row.data() + x * bytesPerPixel, &value, static_cast<std::size_t>(bytesPerPixel));
        // Opacities outside 0..100 are clamped before the blend.
        int const alpha = std::clamp(settings.opacity, 0, 100) * 255 / 100;
        // Rows are addressed with the signed stride, so bottom-up planes work too, while the row
        // length uses its absolute value. The opacity is truncated: 50 gives 50 * 255 / 100 = 127.
        for (int y = 0; y < plane.rows; ++y)
            BlendPlane(plane.data + y * plane.stride, static_cast<std::int32_t>(plane.stride), row.data(),
                       static_cast<std::int32_t>(length), static_cast<std::uint32_t>(length), 1,
                       static_cast<std::uint32_t>(alpha));
    }
};

} // namespace

SP<IOneInputEffectVideo> CreateColoredGlass(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, ColoredGlass>(factory, frameFactory);
}

} // namespace Kelvor::Proc
