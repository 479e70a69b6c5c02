#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectMorphology.h"
#include "Dialmora/SettingsEffectRemoveBackground.h"
#include "Trivane/FilterException.h"
#include "Zandry/CropInfo.h"
#include "Zandry/SettingsEffectAlphaExtractor.h"
#include "Zandry/SettingsEffectAlphaInserter.h"
#include "Zandry/SettingsEffectBlur.h"
#include "Zandry/SettingsEffectImageBlender.h"
#include "Zandry/SettingsEffectMidEqualizer.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Kelvor::Proc {
namespace {

constexpr int MAX_FEATHER_STEPS = 256; // more would overflow the 16-bit sums
constexpr int MIDTONE_CUT = 15;

SettingsEffectMorphology Morphology(int operation, int size)
{
    return SettingsEffectMorphology(static_cast<SettingsEffectMorphology::Operation>(operation), size,
                                    static_cast<SettingsEffectMorphology::Kernel>(0), 2);
}

// Cuts the subject of a photo out along a mask into a frame with alpha, cropped to the subject, optionally with
// its colours matched to a background; records where the subject's centre lay.
class RemoveBackground : public EffectBaseVarInput<IVarInputEffectVideo, SettingsEffectRemoveBackground> {
public:
    RemoveBackground(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseVarInput(std::move(factory_), frameFactory_), converter(One(SettingsColorspaceConverter::CLASS_ID)),
          resizer(One(SettingsResizer::CLASS_ID)), blur(One(SettingsEffectBlur::CLASS_ID)),
          featherMorphology(One(SettingsEffectMorphology::CLASS_ID)),
          growthMorphology(One(SettingsEffectMorphology::CLASS_ID)),
          alphaExtractor(One(SettingsEffectAlphaExtractor::CLASS_ID)),
          alphaInserter(Two(SettingsEffectAlphaInserter::CLASS_ID)), blender(Two(SettingsEffectImageBlender::CLASS_ID)),
          midEqualizer(Two(SettingsEffectMidEqualizer::CLASS_ID))
    {
        midEqualizer->SetSettings(static_cast<Settings const&>(SettingsEffectMidEqualizer(MIDTONE_CUT)));
    }

    void SetSettings(SettingsEffectRemoveBackground const& s) override
    {
        settings = s;
        settings.featherSteps = std::clamp(s.featherSteps, 0, MAX_FEATHER_STEPS);
        settings.harmonization = std::clamp(s.harmonization, 0, 100);
        if (settings.featherSteps != 0) {
            SettingsEffectBlur box(static_cast<SettingsEffectBlur::Algorithm>(1));
            box.radiusX = 1.0;
            box.radiusY = 1.0;
            blur->SetSettings(static_cast<Settings const&>(box));
            featherMorphology->SetSettings(static_cast<Settings const&>(Morphology(1, 1)));
        }
        if (settings.maskGrowth != 0)
            growthMorphology->SetSettings(static_cast<Settings const&>(
                Morphology(settings.maskGrowth < 0 ? 1 : 2, std::abs(settings.maskGrowth))));
    }

protected:
    SP<IDataVideo> ProcessInternalImpl(std::vector<SP<IDataVideo>> const& frames) override
    {
        if (frames.size() < 2)
            throw std::logic_error("invalid data count");
        if (!frames[0] || !frames[1])
            VELMORA_THROW(FilterException, "The background removal needs a photo and a mask");
        auto const photoInfo = frames[0]->GetFrameInfo();
        auto const maskInfo = frames[1]->GetFrameInfo();
        if (photoInfo.width != maskInfo.width || photoInfo.height != maskInfo.height)
            VELMORA_THROW(FilterException, "The background removal needs a mask of the photo's size");
        CropInfo const box = SubjectBox(SP<IDataVideo const>(frames[1])->GetPlane(0));
        // Without a subject there is nothing to cut out: the photo comes back as it is.
        if (box.left > box.right)
            return frames[0];
        int const w = box.right - box.left + 1, h = box.bottom - box.top + 1;

        SP<IDataVideo> out = frames[0]->Clone(IDataVideo::CloneShared);
        SP<IDataVideo> mask = frames[1]->Clone(IDataVideo::CloneContent);
        if (settings.maskGrowth != 0)
            growthMorphology->Process(mask);
        out->SetRegion(box.left, box.top, w, h);
        mask->SetRegion(box.left, box.top, w, h);
        mask = mask->Clone(IDataVideo::CloneDeep);
        KeepTransparency(out, mask);
        if (settings.featherSteps != 0)
            mask = Feather(mask, w, h);
        if (frames.size() > 2 && frames[2] && settings.harmonization != 0)
            out = Harmonize(out, frames[2]);
        converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_BGRA})));
        converter->Process(out);
        alphaInserter->Process(out, mask);
        settings.positionX = (box.left + box.right) * 0.5 / photoInfo.width;
        settings.positionY = (box.top + box.bottom) * 0.5 / photoInfo.height;
        return out;
    }

private:
    SP<IOneInputEffectVideo> One(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, {});
    }
    SP<ITwoInputEffectVideo> Two(std::string const& classId) const
    {
        return factory->CreateTwoInput(classId, ImplNames::DEFAULT, {});
    }

    // The box of the mask's non-zero pixels, edges included.
    static CropInfo SubjectBox(PlaneConst const& mask)
    {
        CropInfo box;
        for (int y = 0; y < mask.rows; ++y)
            for (int x = 0; x < mask.Width(); ++x)
                if (*mask.GetOffsetPtr(x, y) != 0)
                    box.Apart(x, y);
        return box;
    }

    // Where the photo itself is transparent, so is the cut-out.
    void KeepTransparency(SP<IDataVideo> const& out, SP<IDataVideo> const& mask)
    {
        SP<IDataVideo> alpha = out;
        alphaExtractor->Process(alpha);
        if (!alpha)
            return;
        auto const a = SP<IDataVideo const>(alpha)->GetPlane(0);
        auto m = mask->GetPlane(0);
        for (int y = 0; y < a.rows && y < m.rows; ++y)
            for (int x = 0; x < a.Width() && x < m.Width(); ++x) {
                auto* b = m.GetOffsetPtr(x, y);
                *b = std::min(*b, *a.GetOffsetPtr(x, y));
            }
    }

    // The mask averaged with its successively shrunk versions, then blurred inside a black margin.
    SP<IDataVideo> Feather(SP<IDataVideo> mask, int w, int h)
    {
        int const n = settings.featherSteps;
        std::vector<std::uint16_t> sum(std::size_t(w) * h, 0);
        auto add = [&] {
            auto const plane = SP<IDataVideo const>(mask)->GetPlane(0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sum[std::size_t(y) * w + x] += *plane.GetOffsetPtr(x, y);
        };
        add();
        for (int i = 0; i < n; ++i) {
            featherMorphology->Process(mask);
            add();
        }
        SP<IDataVideo> soft =
            frameFactory->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo{std::uint32_t(w + 4), std::uint32_t(h + 4), 1, 1});
        soft->Fill(Color::Black());
        auto plane = soft->GetPlane(0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                *plane.GetOffsetPtr(x + 2, y + 2) = ClampToByte(sum[std::size_t(y) * w + x] / (n + 1));
        blur->Process(soft);
        soft->SetRegion(2, 2, w, h);
        return soft;
    }

    // `harmonization` percent of the subject's colours equalised to the part of the background it will cover.
    SP<IDataVideo> Harmonize(SP<IDataVideo> out, SP<IDataVideo> const& background)
    {
        auto const outInfo = out->GetFrameInfo();
        auto const bgInfo = background->GetFrameInfo();
        double const ow = outInfo.width, oh = outInfo.height;
        long const bw = bgInfo.width, bh = bgInfo.height;
        double const s = std::min({1.0, bw / (ow * settings.scaleX), bh / (oh * settings.scaleY)});
        long const nw = static_cast<long>(ow * settings.scaleX * s + 0.5);
        long const nh = static_cast<long>(oh * settings.scaleY * s + 0.5);
        long const x = std::min(std::max(bw - nw, 0L), long(std::max(0.0, bw * settings.positionX - nw / 2)));
        long const y = std::min(std::max(bh - nh, 0L), long(std::max(0.0, bh * settings.positionY - nh / 2)));
        SP<IDataVideo> under = background->Clone(IDataVideo::CloneShared);
        under->SetRegion(int(x), int(y), int(std::min(bw - x, nw)), int(std::min(bh - y, nh)));
        SettingsResizer size;
        size.width = static_cast<int>(ow * 1.05 + 0.5);
        size.height = static_cast<int>(oh * 1.05 + 0.5);
        size.aspectNumerator = static_cast<int>(outInfo.aspectNumerator);
        size.aspectDenominator = static_cast<int>(outInfo.aspectDenominator);
        resizer->SetSettings(static_cast<Settings const&>(size));
        resizer->Process(under);
        // The equaliser works on a copy: `out` still shares the caller's photo.
        SP<IDataVideo> matched = out->Clone(IDataVideo::CloneDeep);
        midEqualizer->Process(matched, under);
        converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({out->GetPixelFormat()})));
        converter->Process(matched);
        blender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, settings.harmonization * 255 / 100,
                                       static_cast<SettingsEffectImageBlender::BlendAlphaMode>(1))));
        blender->Process(out, matched);
        return out;
    }

    SP<IOneInputEffectVideo> converter;
    SP<IOneInputEffectVideo> resizer;
    SP<IOneInputEffectVideo> blur;
    SP<IOneInputEffectVideo> featherMorphology;
    SP<IOneInputEffectVideo> growthMorphology;
    SP<IOneInputEffectVideo> alphaExtractor;
    SP<ITwoInputEffectVideo> alphaInserter;
    SP<ITwoInputEffectVideo> blender;
    SP<ITwoInputEffectVideo> midEqualizer;
};

} // namespace

SP<IVarInputEffectVideo> CreateRemoveBackground(SP<IEffectFactory const> const& factory,
                                                SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IVarInputEffectVideo, RemoveBackground>(factory, frameFactory);
}

} // namespace Kelvor::Proc
