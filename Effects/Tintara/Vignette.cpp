#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectShapeMask.h"
#include "Dialmora/SettingsEffectVignette.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"

namespace Kelvor::Proc {
namespace {

// Darkens or tints the edges of a photo: a frame of one colour is laid over it through a shape mask, so the
// colour is absent in the clear zone, full beyond the band and mixed in between. Mask, alpha and colour
// frame are kept while geometry, format, settings and colour stay.
class Vignette : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectVignette> {
public:
    Vignette(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), converter(Details::CreateConverter(factory)),
          shapeMask(One(SettingsEffectShapeMask::CLASS_ID)),
          imageBlender(factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>())),
          alphaExtractor(One(SettingsEffectExtraAlphaExtractor::CLASS_ID))
    {
        imageBlender->SetSettings(static_cast<Settings const&>(SettingsEffectImageBlender()));
        converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings(
            {PIX_FMT_GRAY8, PIX_FMT_ARGB, PIX_FMT_RGBA, PIX_FMT_ABGR, PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_BGR24})));
    }

    void Reset() override
    {
        maskFrame.reset();
        alphaFrame.reset();
        pixelFormat = -1;
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        converter->Process(frame);
        if (!maskFrame || !(maskFrame->GetFrameInfo() == frame->GetFrameInfo())) {
            alphaFrame.reset();
            colorFrame.reset();
            shapeMask->SetSettings(static_cast<Settings const&>(settings.mask));
            maskFrame = frame;
            shapeMask->Process(maskFrame);
        }
        if (!alphaFrame || pixelFormat != frame->GetPixelFormat()) {
            pixelFormat = frame->GetPixelFormat();
            colorFrame.reset();
            alphaFrame = maskFrame;
            alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(pixelFormat)));
            alphaExtractor->Process(alphaFrame);
        }
        if (!colorFrame || frameColor != settings.color) {
            colorFrame = frameFactory->CreateFrame(ToPixFmt(pixelFormat), maskFrame->GetFrameInfo());
            frameColor = settings.color;
            colorFrame->Fill(frameColor);
            // The mask travels as extra planes (full size, then chroma size): the photo's own alpha is then
            // blended with the colour's instead of being replaced by the mask.
            std::size_t const planes = static_cast<std::size_t>(DescribeFormat(ToPixFmt(pixelFormat)).planeCount);
            colorFrame->SetExtraPlane(planes, SP<IDataVideo const>(maskFrame)->GetPlane(0));
            colorFrame->SetExtraPlane(planes + 1, SP<IDataVideo const>(alphaFrame)->GetPlane(0));
        }
        frame = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        imageBlender->Process(frame, colorFrame);
    }

private:
    SP<IOneInputEffectVideo> One(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    SP<IOneInputEffectVideo> converter;
    SP<IOneInputEffectVideo> shapeMask;
    SP<ITwoInputEffectVideo> imageBlender;
    SP<IOneInputEffectVideo> alphaExtractor;
    SP<IDataVideo> maskFrame;
    SP<IDataVideo> alphaFrame;
    SP<IDataVideo> colorFrame;
    int pixelFormat = -1;
    Color frameColor = Color::Black();
};

} // namespace

SP<IOneInputEffectVideo> CreateVignette(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Vignette>(factory, frameFactory);
}

} // namespace Kelvor::Proc
