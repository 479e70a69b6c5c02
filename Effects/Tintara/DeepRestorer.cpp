#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/NeuralWrapper.h"

#include "Dialmora/SettingsEffectCutter.h"
#include "Dialmora/SettingsEffectDeepRestorer.h"
#include "Dialmora/SettingsEffectStitcher.h"
#include "Fenwarp/PixFmt.h"
#include "Trivane/ProgressControllerStub.h"
#include "Zandry/SettingsEffectPad.h"

#include <glog/logging.h>

namespace Kelvor::Proc {
namespace {

// One model value as a grey byte: truncated after scaling by 255 in single precision, held to 0..255.
std::uint8_t GreyByte(float value)
{
    float const scaled = value * 255.0f;
    if (!(scaled > 0))
        return 0;
    if (scaled >= 255)
        return 255;
    return static_cast<std::uint8_t>(scaled);
}

// Runs an image-to-image model over a photo of any size: the photo is padded by the margins, cut into
// overlapping model-sized tiles, each tile is replaced by the model's grey answer, and the tiles are
// stitched and cut back to the photo's size. The result is one grey channel.
class DeepRestorer : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectDeepRestorer> {
public:
    DeepRestorer(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          cutter(this->factory->CreateVarInput(SettingsEffectCutter::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>())),
          stitcher(this->factory->CreateVarInput(SettingsEffectStitcher::CLASS_ID, ImplNames::DEFAULT,
                                                 SP<IFactoryDataVideo const>())),
          predictor(NeuralWrapper::CreatePredictor(*this->factory)),
          pad(this->factory->CreateOneInput(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>())),
          progressController(new Core::ProgressControllerStub)
    {}

    using EffectBaseOneInput::SetSettings;
    void SetSettings(SettingsEffectDeepRestorer const& s) override
    {
        if (!NeuralWrapper::SameModel(settings, s)) {
            Reset();
            settings = s;
        } else {
            // The same model with another tiling: the stitcher and the final crop follow the cutter and pad.
            settings.overlapX = s.overlapX;
            settings.overlapY = s.overlapY;
            settings.margins = s.margins;
        }
        auto const& m = s.margins;
        cutter->SetSettings(static_cast<Settings const&>(
            SettingsEffectCutter(s.width, s.height, m.left + s.overlapX + m.right, m.top + s.overlapY + m.bottom)));
        NeuralWrapper::Configure(*predictor, s, s.modelPath);
        pad->SetSettings(static_cast<Settings const&>(SettingsEffectPad(m, SettingsEffectPad::Mode(2))));
    }

    // A null controller keeps the one held.
    void SetProgressController(SP<Core::IProgressController> const& controller) override
    {
        if (controller)
            progressController = controller;
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        int const width = static_cast<int>(info.width);
        int const height = static_cast<int>(info.height);
        pad->Process(frame);
        std::vector<SP<IDataVideo>> tiles{frame};
        cutter->Process(tiles);
        auto const count = static_cast<long long>(tiles.size());
        progressController->SetMaximum(static_cast<double>(count));
        progressController->SetProgress(0);
        long long done = 0;
        for (auto& tile : tiles) {
            tile = Restored(tile);
            if (progressController->CheckForStop())
                return;
            progressController->IncProgress(1);
            ++done;
            VLOG(30) << done << " (" << count << "): " << static_cast<int>(done * 100.0 / count + 0.49) << "%";
        }
        auto const& m = settings.margins;
        SettingsEffectStitcher join(m.left + width + m.right, m.top + height + m.bottom, settings.overlapX,
                                    settings.overlapY);
        join.marginLeft = m.left;
        join.marginRight = m.right;
        join.marginTop = m.top;
        join.marginBottom = m.bottom;
        stitcher->SetSettings(static_cast<Settings const&>(join));
        frame = stitcher->Process(tiles);
        frame->SetRegion(m.left, m.top, width, height);
    }

private:
    // The model's answer for one tile as a grey frame of the tile's size.
    SP<IDataVideo> Restored(SP<IDataVideo> const& tile)
    {
        auto const tileInfo = tile->GetFrameInfo();
        std::size_t const w = tileInfo.width;
        std::size_t const h = tileInfo.height;
        auto const& values = NeuralWrapper::FirstOutput(NeuralWrapper::Run(*predictor, tile), w * h, "The restorer");
        SP<IDataVideo> grey = frameFactory->CreateFrame(PIX_FMT_GRAY8, tileInfo);
        Plane const plane = grey->GetPlane(0);
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x)
                plane.data[y * static_cast<std::size_t>(plane.stride) + x] = GreyByte(values[y * w + x]);
        return grey;
    }

    SP<IVarInputEffectVideo> cutter;
    SP<IVarInputEffectVideo> stitcher;
    SP<IOneInputEffectVideo> predictor;
    SP<IOneInputEffectVideo> pad;
    SP<Core::IProgressController> progressController;
};

} // namespace

SP<IOneInputEffectVideo> CreateDeepRestorer(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, DeepRestorer>(factory, frameFactory);
}

} // namespace Kelvor::Proc
