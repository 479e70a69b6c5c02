/*
 * Evens out bright patches on a face in a packed colour frame. A face mask gives a bounding box,
 * and a deep copy of that box is measured for a luma threshold, marked for glare and smoothed,
 * while the photo is written only in the final blend. The mask, the copy and the maps made from
 * them are all cut to the same box, so one x and y addresses the same pixel in each.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectAutoGlareRemove.h"
#include "Dialmora/SettingsEffectFaceMask.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Zandry/CropInfo.h"

#include <algorithm>
#include <cstdint>

namespace Kelvor::Proc {
namespace {

// Fewer glare pixels than this are left alone, and an iteration that removes fewer is the last.
constexpr int MIN_GLARE = 11;
constexpr int WINDOW = 3;

// Removes shine from a face: face pixels well brighter than the face's mean luma are repeatedly replaced by
// the mean of their neighbourhood, and the result is blended half and half into the photo over the glare.
// Pixels outside the face's bounding box are never touched.
class AutoGlareRemove : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectAutoGlareRemove> {
public:
    // The base takes factory_ by move before the members are built, so the initialisers read the
    // base's own factory instead of the emptied parameter.
    AutoGlareRemove(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), faceMask(Create(SettingsEffectFaceMask::CLASS_ID)),
          morphology(Create(SettingsEffectMorphology::CLASS_ID)), converter(Details::CreateConverter(factory))
    {
        converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_YUV420P})));
        morphology->SetSettings(
            static_cast<Settings const&>(SettingsEffectMorphology(SettingsEffectMorphology::Operation(4), 1,
                                                                  SettingsEffectMorphology::Kernel(0), 2)));
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const& d = DescribeFormat(frame->GetPixelFormat());
        // Later steps read and write the first three bytes of each pixel in plane 0, so narrower,
        // planar and palette frames are refused; a fourth byte passes through unchanged.
        if (d.isPlanarYuv || d.hasPalette || d.planeCount != 1 || d.bytesPerPixel[0] < 3)
            VELMORA_THROW(EffectException, "Glare removal takes frames of three or four bytes a pixel");
        SettingsEffectFaceMask maskSettings;
        maskSettings.face = settings.face;
        maskSettings.parts = 8;
        maskSettings.blur = false;
        faceMask->SetSettings(static_cast<Settings const&>(maskSettings));
        SP<IDataVideo> mask = frame;
        faceMask->Process(mask);
        CropInfo box;
        ForEach(mask, [&](int x, int y, std::uint8_t& value) {
            if (value != 0)
                box.Apart(x, y);
        });
        // An empty face mask leaves nothing to correct.
        if (box.left > box.right)
            return;
        int const width = box.right - box.left + 1;
        int const height = box.bottom - box.top + 1;
        SP<IDataVideo> work = frame->Clone(IDataVideo::CloneDeep);
        work->SetRegion(box.left, box.top, width, height);
        mask->SetRegion(box.left, box.top, width, height);
        int const thr = Threshold(work, mask);
        // The map starts as a copy of the face mask because MarkGlare skips unselected pixels:
        // they must already be 0 to count as no glare.
        SP<IDataVideo> glareMap = mask->Clone(IDataVideo::CloneDeep);
        int count = MarkGlare(work, mask, glareMap, thr);
        morphology->Process(glareMap);
        // Copied before Correct runs, because Correct clears pixels from glareMap as they darken,
        // and their smoothed colour must still reach the photo. 127 of 255 gives that colour just
        // under half the weight.
        SP<IDataVideo> blendMap = glareMap->Clone(IDataVideo::CloneDeep);
        ForEach(blendMap, [](int, int, std::uint8_t& value) { value = value != 0 ? 127 : 0; });
        if (count >= MIN_GLARE)
            Correct(work, glareMap, thr, count, d.bytesPerPixel[0]);
        // Also runs when Correct was skipped: work then still equals the photo, and a value v
        // blends to (127v + 128v) / 255 = v.
        Blend(frame, work, blendMap, box.left, box.top, d.bytesPerPixel[0]);
    }

private:
    SP<IOneInputEffectVideo> Create(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    // Passes each byte of plane 0 by reference, so a callback can rewrite a map in place. x counts
    // bytes, which makes it a pixel column only at one byte a pixel.
    template <class F>
    static void ForEach(SP<IDataVideo> const& grey, F&& f)
    {
        auto const plane = grey->GetPlane(0);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                f(x, y, plane.data[y * plane.stride + x]);
    }

    SP<IDataVideo> Luma(SP<IDataVideo> const& work) const
    {
        SP<IDataVideo> luma = work;
        converter->Process(luma);
        return luma;
    }

    // Puts the threshold a third of the way from the face's mean luma up to white: a mean of 150
    // gives 255 - 210 / 3 = 185. With no selected pixel the mean is taken as 255, and the
    // threshold becomes 255, which no byte can exceed.
    int Threshold(SP<IDataVideo> const& work, SP<IDataVideo> const& mask) const
    {
        // The converted frame is held while its plane is read: the plane is only a view of it.
        SP<IDataVideo const> const lumaFrame = Luma(work);
        auto const luma = lumaFrame->GetPlane(0);
        long long sum = 0, count = 0;
        ForEach(mask, [&](int x, int y, std::uint8_t& value) {
            if (value == 0)
                return;
            sum += luma.data[y * luma.stride + x * luma.bytesPerPixel];
            ++count;
        });
        int const mean = count == 0 ? 255 : static_cast<int>(sum / count);
        return 255 - (2 * (255 - mean)) / 3;
    }

    // Marks the pixels where `where` is non-zero: 255 when brighter than the threshold, 0 otherwise.
    int MarkGlare(SP<IDataVideo> const& work, SP<IDataVideo> const& where, SP<IDataVideo>& glareMap, int thr) const
    {
        SP<IDataVideo const> const lumaFrame = Luma(work);
        auto const luma = lumaFrame->GetPlane(0);
        auto const selected = SP<IDataVideo const>(where)->GetPlane(0);
        int count = 0;
        ForEach(glareMap, [&](int x, int y, std::uint8_t& value) {
            if (selected.data[y * selected.stride + x] == 0)
                return;
            bool const glare = luma.data[y * luma.stride + x * luma.bytesPerPixel] > thr;
            value = glare ? 255 : 0;
            count += glare;
        });
        return count;
    }

    // Averages in place, in scan order, so a pixel's mean already includes the replaced values of
    // marked neighbours above and to the left. Unmarked neighbours count too and pull the glare
    // down.
    void Correct(SP<IDataVideo>& work, SP<IDataVideo>& glareMap, int thr, int count, int bpp) const
    {
        auto const plane = work->GetPlane(0);
        int const width = plane.rowBytes / bpp;
        int const height = plane.rows;
        for (;;) {
            ForEach(glareMap, [&](int x, int y, std::uint8_t& value) {
                if (value == 0)
                    return;
                int sums[3] = {0, 0, 0};
                int n = 0;
                // The window is cut at the edges of the box and n counts what remains: 49 pixels
                // well inside, 16 in a corner of a large enough box.
                for (int yy = std::max(0, y - WINDOW); yy <= std::min(height - 1, y + WINDOW); ++yy)
                    for (int xx = std::max(0, x - WINDOW); xx <= std::min(width - 1, x + WINDOW); ++xx) {
                        auto const* p = plane.data + yy * plane.stride + xx * bpp;
                        sums[0] += p[0], sums[1] += p[1], sums[2] += p[2];
                        ++n;
                    }
                auto* p = plane.data + y * plane.stride + x * bpp;
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<std::uint8_t>(sums[k] / n);
            });
            SP<IDataVideo> const before = glareMap->Clone(IDataVideo::CloneDeep);
            int const newCount = MarkGlare(work, before, glareMap, thr);
            // Another pass needs at least MIN_GLARE pixels to have dropped out, so count falls
            // with every repetition and the loop must end. Pixels that dropped out are 0 in
            // `before` and are not marked again.
            if (newCount == 0 || count - newCount < MIN_GLARE)
                return;
            count = newCount;
        }
    }

    static void Blend(SP<IDataVideo>& frame, SP<IDataVideo> const& work, SP<IDataVideo> const& blendMap, int x0, int y0,
                      int bpp)
    {
        SP<IDataVideo> out = frame->Clone(IDataVideo::CloneShared);
        auto const info = blendMap->GetFrameInfo();
        // The region is set on a clone that shares the pixels, so the frame itself keeps its full
        // size.
        out->SetRegion(x0, y0, static_cast<int>(info.width), static_cast<int>(info.height));
        auto const target = out->GetPlane(0);
        auto const source = SP<IDataVideo const>(work)->GetPlane(0);
        ForEach(blendMap, [&](int x, int y, std::uint8_t& a) {
            auto const* w = source.data + y * source.stride + x * bpp;
            auto* o = target.data + y * target.stride + x * bpp;
            for (int k = 0; k < 3; ++k)
                o[k] = static_cast<std::uint8_t>((w[k] * a + o[k] * (255 - a)) / 255);
        });
    }

    SP<IOneInputEffectVideo> faceMask;
    SP<IOneInputEffectVideo> morphology;
    SP<IOneInputEffectVideo> converter;
};

} // namespace

SP<IOneInputEffectVideo> CreateAutoGlareRemove(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, AutoGlareRemove>(factory, frameFactory);
}

} // namespace Kelvor::Proc
