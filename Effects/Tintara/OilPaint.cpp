#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Zandry/SettingsEffectOilPaint.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>

namespace Kelvor::Proc {
namespace {

// The look of an oil painting, painted by the oil painter; a photo whose shorter side exceeds 2048 pixels is
// painted on a copy halved until it fits and scaled back.
class OilPaint : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectOilPaint> {
public:
    OilPaint(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          painter(factory->CreateOneInput(SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK,
                                          SP<IFactoryDataVideo const>())),
          downscaler(Resizer()), upscaler(Resizer())
    {}

    void Reset() override { lastInfo = Conf::FrameInfo{0, 0, 0, 0}; }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        // A radius of 0 paints nothing.
        if (settings.radius <= 0)
            return;
        auto info = frame->GetFrameInfo();
        unsigned const W = info.width;
        unsigned const H = info.height;
        info.width = W + W % 2;
        info.height = H + H % 2;
        if (!(info == lastInfo)) {
            painter->SetSettings(static_cast<Settings const&>(settings));
            lastInfo = info;
            upscaler->SetSettings(static_cast<Settings const&>(Target(info.width, info.height, info)));
            unsigned w = info.width, h = info.height;
            reduced = false;
            while (std::min(w, h) >= 2049) {
                w /= 2;
                h /= 2;
                reduced = true;
            }
            downscaler->SetSettings(static_cast<Settings const&>(Target(w, h, info)));
        }
        if (reduced)
            downscaler->Process(frame);
        painter->Process(frame);
        if (reduced) {
            upscaler->Process(frame);
            frame->SetRegion(0, 0, static_cast<int>(W), static_cast<int>(H));
        }
    }

private:
    SP<IOneInputEffectVideo> Resizer() const
    {
        return factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    static SettingsResizer Target(unsigned width, unsigned height, Conf::FrameInfo const& info)
    {
        SettingsResizer s;
        s.width = static_cast<int>(width);
        s.height = static_cast<int>(height);
        s.aspectNumerator = static_cast<int>(info.aspectNumerator);
        s.aspectDenominator = static_cast<int>(info.aspectDenominator);
        return s;
    }

    SP<IOneInputEffectVideo> painter;
    SP<IOneInputEffectVideo> downscaler;
    SP<IOneInputEffectVideo> upscaler;
    Conf::FrameInfo lastInfo{0, 0, 0, 0};
    bool reduced = false;
};

} // namespace

SP<IOneInputEffectVideo> CreateOilPaint(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, OilPaint>(factory, frameFactory);
}

} // namespace Kelvor::Proc
