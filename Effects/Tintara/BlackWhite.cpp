#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectBlackWhite.h"

#include <algorithm>

namespace Kelvor::Proc {
namespace {

std::vector<PixFmt> const g_allowedPixelFormatsBlackWhite{PIX_FMT_GRAY8};

// Two colours by a luma threshold: a palette frame whose entry 1 (light) takes the pixels at or above
// the threshold and entry 0 (dark) the others.
class BlackWhite : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectBlackWhite> {
public:
    BlackWhite(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC(std::move(factory_), frameFactory_)
    {
        RebuildTable();
    }

    void SetSettings(SettingsEffectBlackWhite const& s) override
    {
        EffectBaseCSC::SetSettings(s);
        RebuildTable();
    }
    using EffectBaseCSC::SetSettings;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowedPixelFormatsBlackWhite; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        SP<IDataVideo const> const grey(frame);
        auto output = frameFactory->CreateFrame(PIX_FMT_PAL8, grey->GetFrameInfo());
        auto const palette = output->GetPlane(1);
        WritePaletteEntry(palette, 0, settings.darkColor);
        WritePaletteEntry(palette, 1, settings.lightColor);
        ByteTable table{};
        std::copy(thresholdTable.begin(), thresholdTable.end(), table.begin());
        MapPlane(grey->GetPlane(0), output->GetPlane(0), table);
        frame = output;
    }

private:
    // The index is rounded half away from zero and kept within 0..256, so any threshold gives a table.
    void RebuildTable()
    {
        std::vector<std::uint8_t> table(256, 0);
        double const scaled = std::clamp(settings.threshold * 256.0, -1.0, 257.0);
        int const k = std::clamp(static_cast<int>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5), 0, 256);
        for (int v = k; v < 256; ++v)
            table[v] = 1;
        thresholdTable.swap(table);
    }

    std::vector<std::uint8_t> thresholdTable;
};

} // namespace

SP<IOneInputEffectVideo> CreateBlackWhite(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, BlackWhite>(factory, frameFactory);
}

} // namespace Kelvor::Proc
