#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectReduceLocalLuma.h"
#include "Zandry/SettingsEffectBlur.h"

#include <algorithm>

namespace Kelvor::Proc {

template <>
struct SettingsDefaults<SettingsEffectReduceLocalLuma> {
    static SettingsEffectReduceLocalLuma Make() { return SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0); }
};

namespace {

std::vector<PixFmt> AllowedFormats()
{
    std::vector<PixFmt> formats{PIX_FMT_GRAY8};
    for (auto format : PixFmtDescription::AllFormats()) {
        auto const* d = PixFmtDescription::Find(format);
        if (d && d->isPlanarYuv && d->planeCount >= 3)
            formats.push_back(format);
    }
    return formats;
}

// Tones down bright spots inside a rectangle under a mask: lowers the brightest luma, pulls the chroma
// towards the rectangle's mean and blends in a blurred luma, each in proportion to the mask.
class ReduceLocalLuma : public EffectBaseTwoInput<ITwoInputEffectVideo, SettingsEffectReduceLocalLuma> {
public:
    ReduceLocalLuma(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseTwoInput(std::move(factory_), frameFactory_),
          converter(factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>())),
          blur(
              factory->CreateOneInput(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT, SP<IFactoryDataVideo const>())),
          allowedFormats(AllowedFormats())
    {
        SettingsEffectBlur blurSettings(static_cast<SettingsEffectBlur::Algorithm>(1));
        blurSettings.radiusX = 1.0;
        blurSettings.value1 = 1;
        blur->SetSettings(static_cast<Settings const&>(blurSettings));
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame, SP<IDataVideo const> const& mask) override
    {
        auto const info = frame->GetFrameInfo();
        int const W = static_cast<int>(info.width), H = static_cast<int>(info.height);
        if (!(settings.x < W && settings.y < H && settings.x + settings.width >= 0 &&
              settings.y + settings.height >= 0))
            return;
        SP<IDataVideo> work;
        if (std::find(allowedFormats.begin(), allowedFormats.end(), frame->GetPixelFormat()) != allowedFormats.end()) {
            work = frame->Clone(IDataVideo::CloneDeep);
        } else {
            work = frame;
            converter->SetSettings(static_cast<Settings const&>(
                Details::ConverterSettings(std::vector<std::int32_t>(allowedFormats.begin(), allowedFormats.end()))));
            converter->Process(work);
        }
        int x0 = std::max(settings.x, 0), w = settings.width + std::min(settings.x, 0);
        if (x0 + w > W)
            w = W - x0;
        int y0 = std::max(settings.y, 0), h = settings.height + std::min(settings.y, 0);
        if (y0 + h > H)
            h = H - y0;
        SP<IDataVideo> roi = work->Clone(IDataVideo::CloneShared);
        auto const& d = DescribeFormat(roi->GetPixelFormat());
        int const sx = d.isPlanarYuv ? d.log2ChromaW : 0, sy = d.isPlanarYuv ? d.log2ChromaH : 0;
        if (sx) {
            x0 = x0 >> sx << sx;
            w = w >> sx << sx;
        }
        if (sy) {
            y0 = y0 >> sy << sy;
            h = h >> sy << sy;
        }
        roi->SetRegion(x0, y0, w, h);
        SP<IDataVideo> maskRoi = mask->Clone(IDataVideo::CloneContent);
        maskRoi->SetRegion(x0, y0, w, h);
        PlaneConst const m = SP<IDataVideo const>(maskRoi)->GetPlane(0);
        Plane const luma = roi->GetPlane(0);
        int maxY = 0;
        for (int y = 0; y < luma.rows; ++y)
            for (int x = 0; x < luma.rowBytes; ++x)
                maxY = std::max<int>(maxY, luma.data[y * luma.stride + x]);
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.Width(); ++x) {
                auto& Y = *luma.GetOffsetPtr(x, y);
                // The reduction stops at black.
                if (Y > maxY - 20)
                    Y = ClampToByte(Y - *m.GetOffsetPtr(x, y) * 20 / 255);
            }
        if (d.planeCount > 1)
            PullChroma(*roi, m, w, h, sx, sy);
        SP<IDataVideo> blurred = frameFactory->CreateFrame(PIX_FMT_GRAY8, roi->GetFrameInfo());
        CopyPlane(luma, blurred->GetPlane(0));
        blur->Process(blurred);
        PlaneConst const b = SP<IDataVideo const>(blurred)->GetPlane(0);
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.Width(); ++x) {
                auto& Y = *luma.GetOffsetPtr(x, y);
                int const weight = *m.GetOffsetPtr(x, y);
                Y = static_cast<std::uint8_t>((Y * (255 - weight) + *b.GetOffsetPtr(x, y) * weight) / 255);
            }
        frame = work;
    }

private:
    static void PullChroma(IDataVideo& roi, PlaneConst const& m, int w, int h, int sx, int sy)
    {
        Plane const u = roi.GetPlane(1), v = roi.GetPlane(2);
        int const cw = -((-w) >> sx), ch = -((-h) >> sy);
        if (cw <= 0 || ch <= 0)
            return;
        std::uint64_t sumU = 0, sumV = 0;
        for (int r = 0; r < ch; ++r)
            for (int c = 0; c < cw; ++c) {
                sumU += *u.GetOffsetPtr(c, r);
                sumV += *v.GetOffsetPtr(c, r);
            }
        int const meanU = static_cast<int>(sumU / (static_cast<std::uint64_t>(cw) * ch));
        int const meanV = static_cast<int>(sumV / (static_cast<std::uint64_t>(cw) * ch));
        for (int r = 0; r < ch; ++r)
            for (int c = 0; c < cw; ++c) {
                int const weight = *m.GetOffsetPtr(c << sx, r << sy);
                if (weight == 0)
                    continue;
                int const f = std::min(2 * weight, 255);
                auto& U = *u.GetOffsetPtr(c, r);
                auto& V = *v.GetOffsetPtr(c, r);
                U = ClampToByte(U + (meanU - U) * f / 255);
                V = ClampToByte(V + (meanV - V) * f / 255);
            }
    }

    SP<IOneInputEffectVideo> converter;
    SP<IOneInputEffectVideo> blur;
    std::vector<PixFmt> allowedFormats;
};

} // namespace

SP<ITwoInputEffectVideo> CreateReduceLocalLuma(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<ITwoInputEffectVideo, ReduceLocalLuma>(factory, frameFactory);
}

} // namespace Kelvor::Proc
