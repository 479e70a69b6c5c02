#include "Tintara/AutoLevels.h"
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Zandry/ChannelTables.h"

#include <vector>

namespace Kelvor::Proc {
namespace {

// Level stretches of each colour channel (and of the luma) found from the frame's own histograms, and a
// brightness factor, folded into one table per colour byte (see AutoLevels).
class ColorBalanceAuto : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectColorBalanceAuto> {
public:
    using EffectBaseCSC::EffectBaseCSC;

protected:
    // Only the brightness step leaves each pixel to itself; the stretches depend on the whole frame.
    bool WorksOnPixels() const override { return !settings.autoColor && !settings.autoTone; }

    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return AutoLevels::FormatList(); }

    // The stretches need the whole frame's histograms, so the frame is converted in whole; the table pass and the
    // conversion back then go a strip of rows at a time, each strip staying in the processor's cache.
    // With the brightness alone, the three tables are one, so that they change colours the same way in every format.
    bool ChangesRowColours() const override { return WorksOnPixels(); }
    void ChangeRowColours(ColourRow const& row) override
    {
        MapRow(row.r, row.width, tables[0]);
        MapRow(row.g, row.width, tables[1]);
        MapRow(row.b, row.width, tables[2]);
    }

    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (WorksOnPixels())
            tables = AutoLevels(settings).Brightness();
        if (WorksOnPixels() || !SuitsStrips(*frame)) {
            EffectBaseCSC::ProcessInternalImpl(frame);
            return;
        }
        PixFmt const source = frame->GetPixelFormat();
        UpdateSourceFormat(source);
        if (WorkFormat(source) == source || !CheckForConvertColorspaceToSource()) {
            EffectBaseCSC::ProcessInternalImpl(frame);
            return;
        }
        PixFmt const work = WorkFormat(source);
        UpdateBackFormat(work);
        // The histograms are counted off strips converted as the inward converter would convert the frame, so that
        // no converted copy of the whole frame is held beside the photo and the result.
        SP<IDataVideo> const output = frameFactory->CreateFrameUnfilled(source, frame->GetFrameInfo());
        AutoLevels(settings).MapInStrips(frame, output, work, *frameFactory);
        frame = output;
    }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        SP<IDataVideo const> const source(frame);
        tables = AutoLevels(settings).Find(source->GetPixelFormat(), source->GetFrameInfo(),
                                           [&](auto const& count) { count(source->GetPlane(0)); });
        int const pixelSize = AutoLevels::Formats().at(source->GetPixelFormat()).pixelSize;
        auto output = frameFactory->CreateFrameUnfilled(source->GetPixelFormat(), source->GetFrameInfo());
        CopyExtraPlanes(*source, *output);
        ApplyChannelTables(source->GetPlane(0), output->GetPlane(0), pixelSize, tables[0], tables[1], tables[2]);
        frame = output;
    }

private:
    std::vector<ByteTable> tables;
};

} // namespace

SP<IOneInputEffectVideo> CreateColorBalanceAuto(SP<IEffectFactory const> const& factory,
                                                SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, ColorBalanceAuto>(factory, frameFactory);
}

} // namespace Kelvor::Proc
