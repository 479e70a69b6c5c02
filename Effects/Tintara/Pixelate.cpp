#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectPixelate.h"
#include "Trivane/FilterException.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Proc {

// The shrink factor of the pixelate effect for strength `scale` and a shorter side of `shorter` pixels:
// 1 at strength 0, 32 / shorter at strength 100, joined by a cubic with zero slopes.
double PixelateFactor(double scale, double shorter)
{
    double const a = scale + 1;
    double const s0 = 32 / shorter;
    double const t = (100 / a - 100.0 / 101) / (10000.0 / 101);
    double const v = s0 * (2 * t * t * t - 3 * t * t + 1) + (3 * t * t - 2 * t * t * t);
    return std::clamp(v, std::min(1.0, s0), std::max(1.0, s0));
}

namespace {

// Coarse blocks: the frame is shrunk by a factor from the strength and enlarged back to its own size.
class Pixelate : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectPixelate> {
public:
    Pixelate(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), downscaler(CreateResizer()), upscaler(CreateResizer())
    {}

    void Reset() override { lastInfo = Conf::FrameInfo{0, 0, 0, 0}; }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(FilterException, "Pixelate needs a frame of at least one pixel");
        if (!(info == lastInfo)) {
            lastInfo = info;
            double const factor = PixelateFactor(settings.scale, std::min(info.width, info.height));
            LOG(INFO) << "Pixelate scale: " << factor;
            SettingsResizer down;
            down.width = std::max(1, static_cast<int>(std::lround(info.width * factor)));
            down.height = std::max(1, static_cast<int>(std::lround(info.height * factor)));
            down.mode = settings.downscaleMode;
            downscaler->SetSettings(static_cast<Settings const&>(down));
            SettingsResizer up;
            up.width = static_cast<int>(info.width);
            up.height = static_cast<int>(info.height);
            up.aspectNumerator = static_cast<int>(info.aspectNumerator);
            up.aspectDenominator = static_cast<int>(info.aspectDenominator);
            up.mode = settings.upscaleMode;
            upscaler->SetSettings(static_cast<Settings const&>(up));
        }
        downscaler->Process(frame);
        upscaler->Process(frame);
        frame->SetRegion(0, 0, static_cast<int>(info.width), static_cast<int>(info.height));
    }

private:
    SP<IOneInputEffectVideo> CreateResizer() const
    {
        return factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    SP<IOneInputEffectVideo> downscaler;
    SP<IOneInputEffectVideo> upscaler;
    Conf::FrameInfo lastInfo{0, 0, 0, 0};
};

} // namespace

SP<IOneInputEffectVideo> CreatePixelate(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Pixelate>(factory, frameFactory);
}

} // namespace Kelvor::Proc
