/*
 * Blurs a copy of the photo and blends it back over the photo through a shape mask. Frames at
 * least 5 pixels wide are blurred at no more than 1024 x 768; the copy is then enlarged, cut to
 * the photo's size and converted to its pixel format, so that the two match. The mask and its
 * chroma-sized alpha are kept between frames and made again when the mask settings or the frame
 * info change; the alpha also follows the pixel format.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectShapeMask.h"
#include "Dialmora/SettingsEffectTiltShift.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"
#include "Zandry/SettingsEffectSmartBlur.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Proc {
namespace {

// The smart blur of the blur values: blurA a tenth of a pixel of spatial spread at the working size, blurB
// the colour spread (0 for the blur's own).
SettingsEffectSmartBlur SmartBlurOf(SettingsEffectTiltShift const& s)
{
    SettingsEffectSmartBlur blur;
    // Negative values count as 0; a blurA of 25 gives a radius of 2.5.
    blur.radius = std::max(s.blurA, 0) / 10.0;
    blur.threshold = std::max(s.blurB, 0);
    return blur;
}

// A shallow depth of field: a blurred copy of the photo is laid over it through a shape mask that is 0 in
// the sharp zone and 255 outside.
class TiltShift : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectTiltShift> {
public:
    TiltShift(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), converter(Details::CreateConverter(factory)),
          smartBlur(One(SettingsEffectSmartBlur::CLASS_ID)), shapeMask(One(SettingsEffectShapeMask::CLASS_ID)),
          imageBlender(factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>())),
          alphaExtractor(One(SettingsEffectExtraAlphaExtractor::CLASS_ID)), downscaler(One(SettingsResizer::CLASS_ID)),
          upscaler(One(SettingsResizer::CLASS_ID))
    {
        // SetSettings hands on only changed blur values, so the initial ones are set here; the
        // mask settings wait until a mask is drawn.
        smartBlur->SetSettings(static_cast<Settings const&>(SmartBlurOf(settings)));
        imageBlender->SetSettings(static_cast<Settings const&>(SettingsEffectImageBlender()));
    }

    void SetSettings(SettingsEffectTiltShift const& s) override
    {
        // Both comparisons need the old settings, so they come before the assignment.
        bool const maskChanged = !settings.IsAlphaEqual(s);
        bool const blurChanged = !settings.IsBlurEqual(s);
        if (!(settings == s)) {
            Reset();
            settings = s;
        }
        if (maskChanged)
            maskFrame.reset();
        if (blurChanged)
            smartBlur->SetSettings(static_cast<Settings const&>(SmartBlurOf(settings)));
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        // The blend leaves its result in frame, so a deep copy keeps the caller's pixels as they
        // were.
        frame = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        auto const info = frame->GetFrameInfo();
        // The blur works on an independent copy, also when no resize makes one.
        SP<IDataVideo> work = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        bool const scaled = info.width >= 5;
        if (scaled) {
            // The kept mask doubles as the record of the size the resizers are set for, so this
            // must run before the mask is renewed below.
            if (!maskFrame || !(maskFrame->GetFrameInfo() == info))
                ConfigureResizers(info);
            downscaler->Process(work);
        }
        smartBlur->Process(work);
        if (scaled)
            upscaler->Process(work);
        // The upscaler is set to even sides, so a photo 801 wide comes back as 802 and loses the
        // extra column here.
        work->SetRegion(0, 0, static_cast<int>(info.width), static_cast<int>(info.height));
        if (frame->GetPixelFormat() != pixelFormat) {
            pixelFormat = frame->GetPixelFormat();
            converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({pixelFormat})));
        }
        converter->Process(work);
        if (!maskFrame || !(maskFrame->GetFrameInfo() == work->GetFrameInfo())) {
            alphaFrame.reset();
            shapeMask->SetSettings(static_cast<Settings const&>(settings.mask));
            // work still holds the blurred copy that is blended below, so the shape mask has to
            // put a new frame into maskFrame and not draw into this one.
            maskFrame = work;
            shapeMask->Process(maskFrame);
        }
        auto const& extractor =
            dynamic_cast<SettingsEffectExtraAlphaExtractor const&>(alphaExtractor->GetSettingsBase());
        // The format in the extractor's own settings tells whether the kept alpha still fits; the
        // mask itself is kept through a change of format.
        if (!alphaFrame || extractor.pixelFormat != frame->GetPixelFormat()) {
            alphaFrame = maskFrame;
            if (extractor.pixelFormat != frame->GetPixelFormat())
                alphaExtractor->SetSettings(
                    static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(frame->GetPixelFormat())));
            alphaExtractor->Process(alphaFrame);
        }
        // The mask travels as extra planes, so the photo's own alpha is kept where the blurred copy covers it.
        std::size_t const planes = static_cast<std::size_t>(DescribeFormat(frame->GetPixelFormat()).planeCount);
        work->SetExtraPlane(planes, SP<IDataVideo const>(maskFrame)->GetPlane(0));
        work->SetExtraPlane(planes + 1, SP<IDataVideo const>(alphaFrame)->GetPlane(0));
        imageBlender->Process(frame, work);
    }

private:
    SP<IOneInputEffectVideo> One(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    void ConfigureResizers(Conf::FrameInfo const& info)
    {
        // The 1.0 keeps small photos from being enlarged. 2000 x 1000 gives a scale of 0.512 and a
        // size of 1024 x 512; for a very flat photo the rounding could reach 0, hence the lower
        // limit of 1.
        double const scale = std::min({1.0, 1024.0 / info.width, 768.0 / info.height});
        SettingsResizer down;
        down.width = std::max(1, static_cast<int>(std::lround(info.width * scale)));
        down.height = std::max(1, static_cast<int>(std::lround(info.height * scale)));
        downscaler->SetSettings(static_cast<Settings const&>(down));
        SettingsResizer up;
        up.width = static_cast<int>((info.width + 1) / 2 * 2);
        up.height = static_cast<int>((info.height + 1) / 2 * 2);
        up.aspectNumerator = static_cast<int>(info.aspectNumerator);
        up.aspectDenominator = static_cast<int>(info.aspectDenominator);
        upscaler->SetSettings(static_cast<Settings const&>(up));
    }

    SP<IOneInputEffectVideo> converter;
    SP<IOneInputEffectVideo> smartBlur;
    SP<IOneInputEffectVideo> shapeMask;
    SP<ITwoInputEffectVideo> imageBlender;
    SP<IOneInputEffectVideo> alphaExtractor;
    SP<IOneInputEffectVideo> downscaler;
    SP<IOneInputEffectVideo> upscaler;
    SP<IDataVideo> maskFrame;
    SP<IDataVideo> alphaFrame;
    // -1 stands for no format yet, so the first frame sets up the converter.
    int pixelFormat = -1;
};

} // namespace

SP<IOneInputEffectVideo> CreateTiltShift(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, TiltShift>(factory, frameFactory);
}

} // namespace Kelvor::Proc
