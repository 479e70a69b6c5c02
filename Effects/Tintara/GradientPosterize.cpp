/*
 * Flattens chroma within luma bands. The posterize effect delivers a plane of level numbers; one
 * pass over the chroma samples sums U and V for each level, the sums become means, and a second
 * pass writes each level's mean back. The level number is the index that ties the passes together,
 * so both have to look it up in the same way.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectGradientPosterize.h"
#include "Zandry/SettingsEffectPosterize.h"

namespace Kelvor::Proc {
namespace {

// Formats listed here must keep U and V in planes 1 and 2 with one byte a sample, as the averaging
// reads them that way.
std::vector<PixFmt> const g_fmts{PIX_FMT_YUVA444P, PIX_FMT_YUVA422P, PIX_FMT_YUVA420P, PIX_FMT_YUV444P, ToPixFmt(31),
                                 PIX_FMT_YUV422P,  PIX_FMT_YUV420P,  ToPixFmt(7),      ToPixFmt(6),     ToPixFmt(12),
                                 ToPixFmt(13),     ToPixFmt(14),     ToPixFmt(32),     ToPixFmt(140)};

// Luma bands by the posterize effect, each band taking the mean chroma of its pixels.
class GradientPosterize : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectGradientPosterize> {
public:
    GradientPosterize(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC(std::move(factory_), frameFactory_),
          posterize(factory->CreateOneInput(SettingsEffectPosterize::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>()))
    {}

    // The inner effect is configured on every call, even when the level count equals the one
    // already held; otherwise it would stay unconfigured if the first call brought the default
    // count.
    void SetSettings(SettingsEffectGradientPosterize const& s) override
    {
        if (s.levels != settings.levels) {
            Reset();
            settings.levels = s.levels;
        }
        SettingsEffectPosterize posterizeSettings;
        posterizeSettings.SetColorsNumber(settings.levels);
        // Asks for band numbers, which ProcessInternalCSC uses as table indices.
        posterizeSettings.levelIndex = true;
        posterize->SetSettings(static_cast<Settings const&>(posterizeSettings));
    }
    using EffectBaseCSC::SetSettings;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_fmts; }
    bool CheckForConvertColorspaceToSource() const override { return false; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        SP<IDataVideo> levelled = frame;
        posterize->Process(levelled);
        // The 32-bit sums hold up to 16,843,009 samples of value 255 for one level. After the
        // division below, sumU and sumV hold the means.
        struct Record {
            std::uint32_t sumU = 0, sumV = 0, count = 0;
        };
        std::vector<Record> table(settings.levels);
        auto const info = frame->GetFrameInfo();
        auto const& d = DescribeFormat(frame->GetPixelFormat());
        int const sx = d.log2ChromaW, sy = d.log2ChromaH;
        int const cw = d.PlaneWidth(1, static_cast<int>(info.width));
        int const ch = d.PlaneHeight(1, static_cast<int>(info.height));
        PlaneConst const levels = SP<IDataVideo const>(levelled)->GetPlane(0);
        // Sums are taken from the frame as it came in; the levelled frame may be a new one.
        SP<IDataVideo> output = frame.get() == levelled.get() ? frame : frame->Clone(IDataVideo::CloneDeep);
        Plane const u = output->GetPlane(1);
        Plane const v = output->GetPlane(2);
        // One luma sample, the top left of the block, decides for the whole chroma sample: with
        // both shifts at 1, row 5 and column 3 read luma at (6, 10).
        auto level = [&](int r, int c) { return *levels.GetOffsetPtr(c << sx, r << sy); };
        for (int r = 0; r < ch; ++r)
            for (int c = 0; c < cw; ++c) {
                auto const l = level(r, c);
                // Levels beyond the table are skipped in both passes, so such samples keep their
                // own chroma.
                if (l >= table.size())
                    continue;
                table[l].sumU += *u.GetOffsetPtr(c, r);
                table[l].sumV += *v.GetOffsetPtr(c, r);
                ++table[l].count;
            }
        // Unused levels would divide by zero. The mean is rounded down: 100 and 103 give 101.
        for (auto& record : table)
            if (record.count > 0) {
                record.sumU /= record.count;
                record.sumV /= record.count;
            }
        // Has to wait until the sums are complete, because it overwrites the planes they were
        // taken from.
        for (int r = 0; r < ch; ++r)
            for (int c = 0; c < cw; ++c) {
                auto const l = level(r, c);
                if (l >= table.size())
                    continue;
                *u.GetOffsetPtr(c, r) = static_cast<std::uint8_t>(table[l].sumU);
                *v.GetOffsetPtr(c, r) = static_cast<std::uint8_t>(table[l].sumV);
            }
        frame = output;
    }

private:
    SP<IOneInputEffectVideo> posterize;
};

} // namespace

SP<IOneInputEffectVideo> CreateGradientPosterize(SP<IEffectFactory const> const& factory,
                                                 SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, GradientPosterize>(factory, frameFactory);
}

} // namespace Kelvor::Proc
