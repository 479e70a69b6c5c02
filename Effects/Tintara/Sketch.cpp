/*
 * Turns a photo into a grey pencil drawing by running noise, a radial blur and a charcoal effect
 * over a small grey texture, extending it to the photo's size and composing it with a grey copy of
 * the photo. The class does no pixel work itself: it owns a sub-effect for each step and runs them
 * in a fixed order for every frame. The settings reach the sub-effects through HandOn, while the
 * padding follows the frame size and is set up during processing.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Dialmora/SettingsEffectCharcoal.h"
#include "Dialmora/SettingsEffectCompose.h"
#include "Dialmora/SettingsEffectSketch.h"
#include "Zandry/SettingsEffectNoiseVideo.h"
#include "Zandry/SettingsEffectPad.h"

namespace Kelvor::Proc {
namespace {

constexpr std::uint32_t TEXTURE_SIZE = 512;

// The pencil drawing: noise smeared along a diagonal and worked over by a charcoal drawing makes a texture of
// strokes, at most 512 x 512 pixels and extended to the photo's size, which is composed with the grey photo.
// The drawing comes back as a grey frame.
class Sketch : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectSketch> {
public:
    // The members are built from the base's factory, since factory_ has been moved from by then.
    Sketch(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), greyConverter(Details::CreateConverter(factory)),
          noise(One(SettingsEffectNoiseVideo::CLASS_ID)), radialBlur(One(SettingsEffectBlurRadial::CLASS_ID)),
          charcoal(One(SettingsEffectCharcoal::CLASS_ID)), pad(One(SettingsEffectPad::CLASS_ID)),
          compose(factory->CreateTwoInput(SettingsEffectCompose::CLASS_ID, ImplNames::DEFAULT,
                                          SP<IFactoryDataVideo const>()))
    {
        // SetSettings returns early for settings equal to the current ones, so the defaults must
        // reach the sub-effects here.
        HandOn();
    }

    void SetSettings(SettingsEffectSketch const& s) override
    {
        if (s == settings)
            return;
        Reset();
        settings = s;
        HandOn();
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        // The comparison keeps the unsigned subtraction from wrapping. A photo of 800 x 600 gives
        // 288 and 88, so a 512 x 512 texture is drawn and padded; one of 300 x 200 gives 0 and 0
        // and needs no padding.
        std::uint32_t const padX = info.width > TEXTURE_SIZE ? info.width - TEXTURE_SIZE : 0;
        std::uint32_t const padY = info.height > TEXTURE_SIZE ? info.height - TEXTURE_SIZE : 0;
        // The padding depends on the frame size alone, so it is set again only when the frame info
        // changes.
        if (!(info == lastInfo)) {
            lastInfo = info;
            if (padX != 0 || padY != 0)
                pad->SetSettings(static_cast<Settings const&>(
                    SettingsEffectPad(CropInfo(0, static_cast<int>(padX), 0, static_cast<int>(padY)),
                                      SettingsEffectPad::Replicate)));
        }
        Conf::FrameInfo textureInfo = info;
        textureInfo.width = info.width - padX;
        textureInfo.height = info.height - padY;
        SP<IDataVideo> texture = frameFactory->CreateFrame(PIX_FMT_GRAY8, textureInfo);
        texture->Fill(Color::Black());
        noise->Process(texture);
        radialBlur->Process(texture);
        charcoal->Process(texture);
        greyConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_GRAY8})));
        greyConverter->Process(texture);
        if (padX != 0 || padY != 0)
            pad->Process(texture);
        SP<IDataVideo> photo = frame;
        greyConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_GRAY8})));
        greyConverter->Process(photo);
        // A photo that is grey already may come back from the converter as the same frame. The
        // deep copy then keeps the composing, which leaves its result in photo, off the input's
        // pixels.
        if (photo == frame)
            photo = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        compose->Process(photo, texture);
        frame = photo;
    }

private:
    SP<IOneInputEffectVideo> One(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    void HandOn()
    {
        noise->SetSettings(static_cast<Settings const&>(settings.noise));
        radialBlur->SetSettings(static_cast<Settings const&>(settings.blur));
        charcoal->SetSettings(static_cast<Settings const&>(settings.charcoal));
        compose->SetSettings(static_cast<Settings const&>(settings.compose));
    }

    SP<IOneInputEffectVideo> greyConverter;
    SP<IOneInputEffectVideo> noise;
    SP<IOneInputEffectVideo> radialBlur;
    SP<IOneInputEffectVideo> charcoal;
    SP<IOneInputEffectVideo> pad;
    SP<ITwoInputEffectVideo> compose;
    // All zeros match no real frame, so the first one sets up the padding if it needs any.
    Conf::FrameInfo lastInfo{0, 0, 0, 0};
};

} // namespace

SP<IOneInputEffectVideo> CreateSketch(SP<IEffectFactory const> const& factory,
                                      SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Sketch>(factory, frameFactory);
}

} // namespace Kelvor::Proc
