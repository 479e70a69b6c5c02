/*
 * Strengthens local contrast most in dark and bright areas and least in mid-tones. One copy of the
 * frame goes to YUV444P, has its luma replaced by a CLAHE result, is colour balanced and returns
 * to the frame's own format. A mask made from the untouched luma is attached to it as extra
 * planes, and the blender then lays the copy over the frame. The order of these steps matters,
 * because the mask needs the luma from before CLAHE and the plane numbers depend on the final
 * format.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectCLAHE.h"
#include "Dialmora/SettingsEffectDetailsEnhance.h"
#include "Zandry/SettingsEffectColorBalance.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"

namespace Kelvor::Proc {
namespace {

// Local contrast: CLAHE on the luma of a copy, a colour balance of the copy, and the copy laid over the
// frame through a mask of each pixel's distance from mid-grey.
class DetailsEnhance : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectDetailsEnhance> {
public:
    DetailsEnhance(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          blender(factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          clahe(factory->CreateOneInput(SettingsEffectCLAHE::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          colorBalance(factory->CreateOneInput(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          alphaExtractor(
              factory->CreateOneInput(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          backConverter(
              factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          lumaConverter(
              factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, frameFactory))
    {
        // This target never changes, so it is set once here, unlike that of backConverter, which
        // follows the incoming frames.
        lumaConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_YUV444P})));
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        // The converter is set up again only when the format differs from that of the previous
        // frame. The initial -1 makes the first frame do it.
        if (frame->GetPixelFormat() != lastPixelFormat) {
            lastPixelFormat = frame->GetPixelFormat();
            backConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({lastPixelFormat})));
        }
        // The original frame must stay unchanged until the blend, where it is the lower layer.
        SP<IDataVideo> enhanced = frame->Clone(IDataVideo::CloneDeep);
        lumaConverter->Process(enhanced);
        SP<IDataVideo> mask = frameFactory->CreateFrame(PIX_FMT_GRAY8, enhanced->GetFrameInfo());
        CopyPlane(SP<IDataVideo const>(enhanced)->GetPlane(0), mask->GetPlane(0));
        // CLAHE gets its own copy of the luma, so that mask still holds the original values when
        // it is mapped below.
        SP<IDataVideo> contrast = mask->Clone(IDataVideo::CloneDeep);
        SettingsEffectCLAHE claheSettings;
        // Amount 100 gives 2.5, and amount 40 gives 1.
        claheSettings.value = settings.amount * 2.5 / 100.0;
        clahe->SetSettings(static_cast<Settings const&>(claheSettings));
        clahe->Process(contrast);
        CopyPlane(SP<IDataVideo const>(contrast)->GetPlane(0), enhanced->GetPlane(0));
        SettingsEffectColorBalance balance;
        // The shift grows with the amount, from 0 at amount 0 to -15 at 100.
        balance.values = {0, 0, 0, 0, (-15 * settings.amount) / 100, 0, 0, 0, 100};
        colorBalance->SetSettings(static_cast<Settings const&>(balance));
        colorBalance->Process(enhanced);
        ByteTable distance{};
        // Luma 128 maps to 0, 64 to 64 * 255 / 128 = 127, 0 to 255, and 255 to 253. Both ends stay
        // within a byte.
        for (int v = 0; v < 256; ++v)
            distance[v] = static_cast<std::uint8_t>(std::abs(128 - v) * 255 / 128);
        auto const maskPlane = mask->GetPlane(0);
        MapPlane(maskPlane, maskPlane, distance);
        // This has to come before the extra planes are attached: their indexes are counted from
        // the copy's current format, which is YUV444P until here.
        backConverter->Process(enhanced);
        // The extractor works through a second pointer, so if it puts another frame there, mask
        // still refers to the full grey frame.
        SP<IDataVideo> extracted = mask;
        alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(lastPixelFormat)));
        alphaExtractor->Process(extracted);
        // The extra planes follow directly after the format's own: the mask at index planeCount
        // and the extracted plane at the next. Both source frames live until the function returns,
        // and so outlast the blend.
        enhanced->SetExtraPlane(GetPlanesCountOfFormat(*enhanced), SP<IDataVideo const>(mask)->GetPlane(0));
        enhanced->SetExtraPlane(GetPlanesCountOfFormat(*enhanced) + 1, SP<IDataVideo const>(extracted)->GetPlane(0));
        blender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, 255, static_cast<SettingsEffectImageBlender::BlendAlphaMode>(0))));
        blender->Process(frame, enhanced);
    }

private:
    static std::size_t GetPlanesCountOfFormat(IDataVideo const& frame)
    {
        // Counts the planes the format defines, not those attached, so the second extra plane
        // needs its explicit + 1.
        return static_cast<std::size_t>(DescribeFormat(frame.GetPixelFormat()).planeCount);
    }

    SP<ITwoInputEffectVideo> blender;
    SP<IOneInputEffectVideo> clahe;
    SP<IOneInputEffectVideo> colorBalance;
    SP<IOneInputEffectVideo> alphaExtractor;
    SP<IOneInputEffectVideo> backConverter;
    SP<IOneInputEffectVideo> lumaConverter;
    // Target format of backConverter, also passed to the alpha extractor; -1 until the first
    // frame.
    std::int32_t lastPixelFormat = -1;
};

} // namespace

SP<IOneInputEffectVideo> CreateDetailsEnhance(SP<IEffectFactory const> const& factory,
                                              SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, DetailsEnhance>(factory, frameFactory);
}

} // namespace Kelvor::Proc
