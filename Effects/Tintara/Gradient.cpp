/*
 * Turns a grey frame into a paletted one without computing any pixel colours: the grey bytes
 * become palette indices, and the gradient is stored as the palette. The table is built when the
 * settings change and merely copied for each frame.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectGradient.h"

#include <map>

namespace Kelvor::Proc {
namespace {

// Recolours by brightness: every grey level takes the colour of the gradient there; the luma-keeping
// template puts the input's brightness back.
class Gradient : public EffectBaseCSCLuma<IOneInputEffectVideo, SettingsEffectGradient> {
public:
    using EffectBaseCSCLuma::EffectBaseCSCLuma;

    void SetSettings(SettingsEffectGradient const& s) override
    {
        if (settings == s)
            return;
        Reset();
        settings = s;
        RebuildPalette();
    }
    using EffectBaseCSCLuma::SetSettings;

protected:
    // One byte a pixel is required, as the plane is reused unchanged as indices.
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override
    {
        static std::vector<PixFmt> const formats{PIX_FMT_GRAY8};
        return formats;
    }

    void ProcessInternalCSCLuma(SP<IDataVideo>& frame) override
    {
        SP<IDataVideo const> const grey(frame);
        auto result = frameFactory->CreateFrame(PIX_FMT_PAL8, grey->GetFrameInfo());
        CopyPlane(grey->GetPlane(0), result->GetPlane(0));
        // The table is described as a single row of 1024 bytes, 256 entries of four.
        PlaneConst const palettePlane{palette.data(), static_cast<std::ptrdiff_t>(palette.size()),
                                      static_cast<int>(palette.size()), 1, 4};
        CopyPlane(palettePlane, result->GetPlane(1));
        frame = result;
    }

private:
    void RebuildPalette()
    {
        // Without stops the previous table stays in use.
        if (settings.stops.empty())
            return;
        std::map<std::uint16_t, Color> stops(settings.stops.begin(), settings.stops.end());
        // The right side is evaluated before 0 is inserted, so begin() is still the lowest given
        // stop.
        if (stops.count(0) == 0)
            stops[0] = stops.begin()->second;
        // Closes the last segment so that level 255 is filled. Stops must not exceed 256, or the
        // writes below would pass the table's end.
        stops[256] = settings.stops.rbegin()->second;
        for (auto a = stops.begin(), b = std::next(a); b != stops.end(); ++a, ++b) {
            // Map keys are distinct, so d is at least 1.
            int const d = b->first - a->first;
            for (int i = a->first; i < b->first; ++i) {
                int const t = i - a->first;
                // From 0 to 255 over 256 levels, t = 128 gives 255 * 128 / 256 = 127.
                auto mix = [&](std::uint8_t from, std::uint8_t to) {
                    return static_cast<std::uint8_t>(from + (to - from) * t / d);
                };
                Color const c(mix(a->second.r, b->second.r), mix(a->second.g, b->second.g),
                              mix(a->second.b, b->second.b), mix(a->second.a, b->second.a));
                std::uint8_t* entry = palette.data() + 4 * i;
                entry[0] = c.b;
                entry[1] = c.g;
                entry[2] = c.r;
                entry[3] = c.a;
            }
        }
    }

    std::vector<std::uint8_t> palette = std::vector<std::uint8_t>(1024, 0);
};

} // namespace

SP<IOneInputEffectVideo> CreateGradient(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Gradient>(factory, frameFactory);
}

} // namespace Kelvor::Proc
