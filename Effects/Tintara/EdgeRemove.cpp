/*
 * Retouches the pixels beside a given line in a cut-out and writes them into a target frame. The
 * frames arrive as photo, mask and target; the photo's working rectangle is turned into a strength
 * plane, and the line is sampled into short runs of pixels across it. Each run is split by its own
 * average strength into pixels to recolour and a reference, the former are shifted towards the
 * reference colours in a copy, and that copy is blended into the target. Points and boxes are
 * relative to the working rectangle until the blend adds its offset back.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectEdgeRemove.h"
#include "Dialmora/SettingsEffectGrayscale.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Trivane/FilterException.h"
#include "Zandry/CropInfo.h"
#include "Zandry/SettingsEffectBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kelvor::Proc {
namespace {

using PointInt = std::pair<int, int>; // (x, y), ordered by x, then y

// One step along the line with the pixels gathered across it. A referenceStrength of 255 means
// that no reference was found; its weight in Recolour is then 0, so the placeholder point (0, 0)
// is read but adds nothing.
struct EdgeSample {
    std::pair<double, double> position;
    std::map<PointInt, bool> points; // the flag marks a pixel for recolouring
    PointInt referencePoint{0, 0};
    std::uint8_t referenceStrength = 255;
};

int RoundHalfAway(double v)
{
    // The cast truncates towards zero, so the half is added with the sign of the value: 2.5 gives
    // 3, -2.5 gives -3 and -0.4 gives 0.
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

// Adds the pixels on the normal through `position`, walking `count` steps of `step` until the frame or the mask
// ends; a pixel already there keeps its flag.
void AddPoints(std::map<PointInt, bool>& points, std::pair<double, double> position,
               std::pair<double, double> direction, Conf::FrameInfo const& info, PlaneConst const& plane, int count,
               int step)
{
    // A backward walk starts at 1 because the forward walk has already tried the position itself.
    // A reach of 3 thus covers offsets -2 to 2, at most five pixels.
    for (int k = step < 1 ? 1 : 0; k < count; ++k) {
        double const t = double(k) * step;
        int const x = RoundHalfAway(position.first + t * direction.second);
        int const y = RoundHalfAway(position.second - t * direction.first);
        // The bounds are tested before the mask is read. The walk ends at the first zero mask
        // pixel instead of skipping it, so pixels beyond a hole are not gathered.
        if (x < 0 || y < 0 || x >= int(info.width) || y >= int(info.height) || *plane.GetOffsetPtr(x, y) == 0)
            return;
        points.emplace(PointInt{x, y}, false);
    }
}

// Cleans the band along a line of a cut-out: pixels of weak edge strength across the line take the colour of
// the nearby reference pixels, and the result is blended into the target frame.
class EdgeRemove : public EffectBaseVarInput<IVarInputEffectVideo, SettingsEffectEdgeRemove> {
public:
    EdgeRemove(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseVarInput(std::move(factory_), frameFactory_),
          grayscale(factory->CreateOneInput(SettingsEffectGrayscale::CLASS_ID, ImplNames::DEFAULT, {})),
          converter(factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {})),
          morphology(factory->CreateOneInput(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT, {})),
          blur(factory->CreateOneInput(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT, {}))
    {
        // The settings of these three helpers do not depend on the effect's own, so they are set
        // once here; only the converter has to follow the frames.
        grayscale->SetSettings(static_cast<Settings const&>(SettingsEffectGrayscale(SettingsEffectGrayscale::Luma)));
        morphology->SetSettings(static_cast<Settings const&>(
            SettingsEffectMorphology(static_cast<SettingsEffectMorphology::Operation>(3), 3,
                                     static_cast<SettingsEffectMorphology::Kernel>(0), 2)));
        SettingsEffectBlur box(static_cast<SettingsEffectBlur::Algorithm>(1));
        box.radiusX = 1.0;
        blur->SetSettings(static_cast<Settings const&>(box));
    }

protected:
    SP<IDataVideo> ProcessInternalImpl(std::vector<SP<IDataVideo>> const& frames) override
    {
        Check(frames);
        auto const& target = frames[2];
        auto const full = frames[0]->GetFrameInfo();
        // The working rectangle, clipped to the frames.
        int const areaLeft = std::clamp(settings.areaLeft, 0, int(full.width));
        int const areaTop = std::clamp(settings.areaTop, 0, int(full.height));
        // Taking the clamped left edge as the lower limit keeps the width from going negative:
        // left 700 and right 900 in a frame 640 wide both become 640, and the empty area returns
        // the target untouched.
        int const areaRight = std::clamp(settings.areaRight, areaLeft, int(full.width));
        int const areaBottom = std::clamp(settings.areaBottom, areaTop, int(full.height));
        if (areaRight == areaLeft || areaBottom == areaTop)
            return target;
        // The converter brings the blurred colours back to the photo's format, so it is set up
        // again only when that format changes.
        if (frames[0]->GetPixelFormat() != lastPixelFormat) {
            lastPixelFormat = frames[0]->GetPixelFormat();
            converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({lastPixelFormat})));
        }
        SP<IDataVideo> out = frames[0]->Clone(IDataVideo::CloneShared);
        SP<IDataVideo> mask = frames[1]->Clone(IDataVideo::CloneContent);
        out->SetRegion(areaLeft, areaTop, areaRight - areaLeft, areaBottom - areaTop);
        mask->SetRegion(areaLeft, areaTop, areaRight - areaLeft, areaBottom - areaTop);
        auto const maskInfo = mask->GetFrameInfo();

        // A second handle to the same frame: when a helper replaces the frame behind strength, out
        // still refers to the photo region, whose colours are needed below.
        SP<IDataVideo> strength = out;
        grayscale->Process(strength);
        morphology->Process(strength);
        blur->Process(strength);
        auto samples = Samples(areaLeft, areaTop, maskInfo, SP<IDataVideo const>(mask)->GetPlane(0));
        Classify(samples, SP<IDataVideo const>(strength)->GetPlane(0));

        // Recolouring writes to a deep copy so that reference colours are still read from
        // unchanged pixels in out.
        SP<IDataVideo> result = out->Clone(IDataVideo::CloneDeep);
        SP<IDataVideo> marks = frameFactory->CreateFrame(PIX_FMT_GRAY8, maskInfo);
        marks->Fill(Color::Black());
        CropInfo flagBox = Recolour(samples, out, result, marks);
        // An inverted box means that no pixel was flagged, for example when the line has no length
        // or lies off the mask.
        if (flagBox.left > flagBox.right || flagBox.top > flagBox.bottom)
            return target;
        // The margin gives the blur real neighbours around the flagged pixels. Its own pixels are
        // not marked 255, so they get alpha 0 and the target keeps its values there.
        flagBox.left = std::max(0, flagBox.left - 3);
        flagBox.top = std::max(0, flagBox.top - 3);
        flagBox.right = std::min(int(maskInfo.width) - 1, flagBox.right + 3);
        flagBox.bottom = std::min(int(maskInfo.height) - 1, flagBox.bottom + 3);
        Blend(flagBox, mask, marks, result, target, areaLeft, areaTop);
        return target;
    }

private:
    void Check(std::vector<SP<IDataVideo>> const& frames) const
    {
        if (frames.size() < 3)
            throw std::logic_error("invalid data count");
        // The null test has to come before the size and format checks, which dereference the
        // frames.
        if (!frames[0] || !frames[1] || !frames[2])
            VELMORA_THROW(FilterException, "The edge removal needs a photo, a mask and a target");
        auto const info = frames[0]->GetFrameInfo();
        for (std::size_t i = 1; i < 3; ++i)
            if (frames[i]->GetFrameInfo().width != info.width || frames[i]->GetFrameInfo().height != info.height)
                VELMORA_THROW(FilterException, "The edge removal needs frames of one size");
        // Blend mixes colour and target byte by byte, which needs the same channel order in both.
        if (frames[2]->GetPixelFormat() != frames[0]->GetPixelFormat())
            VELMORA_THROW(FilterException, "The edge removal needs a target in the photo's pixel format");
        auto const& d = DescribeFormat(frames[0]->GetPixelFormat());
        // The colour loops use the first three bytes of a pixel in plane 0, so planar, palette and
        // narrower formats cannot be handled.
        if (d.isPlanarYuv || d.hasPalette || d.bytesPerPixel[0] < 3)
            VELMORA_THROW(FilterException, std::string("The edge removal does not take frames in ") + d.name);
        // Blend divides by levels, so zero must not get through.
        if (settings.levels < 1 || settings.levels > 255)
            VELMORA_THROW(FilterException,
                          "The edge removal needs levels from 1 to 255, not " + std::to_string(settings.levels));
    }

    std::vector<EdgeSample> Samples(int areaLeft, int areaTop, Conf::FrameInfo const& maskInfo,
                                    PlaneConst const& mask) const
    {
        double const x1 = settings.lineStartX - areaLeft, y1 = settings.lineStartY - areaTop;
        double const dx = double(settings.lineEndX - areaLeft) - x1, dy = double(settings.lineEndY - areaTop) - y1;
        // Counting steps as the sum of both distances keeps each step to about a pixel or less.
        // From (10, 20) to (14, 23) n is 7, giving 8 samples 4/7 apart in x and 3/7 in y.
        int const n = static_cast<int>(std::abs(dx) + std::abs(dy));
        std::vector<EdgeSample> samples(std::size_t(n) + 1);
        // A line without length has no direction, and the division below would be by zero; its
        // single sample stays without points and is skipped later.
        if (n == 0) {
            samples[0].position = {x1, y1};
            return samples;
        }
        std::pair<double, double> const direction{dx / n, dy / n};
        for (int i = 0; i <= n; ++i) {
            auto& sample = samples[std::size_t(i)];
            sample.position = {x1 + i * direction.first, y1 + i * direction.second};
            AddPoints(sample.points, sample.position, direction, maskInfo, mask, settings.reach, 1);
            AddPoints(sample.points, sample.position, direction, maskInfo, mask, settings.reach, -1);
        }
        return samples;
    }

    // Flags the pixels below the run's average and takes the weakest of the others as reference.
    // Strengths 10, 50, 90 and 200 average 87, so 10 and 50 are flagged and 90 becomes the
    // reference. A run of equal strengths flags nothing. On a tie the first pixel in map order
    // stays, because the comparison is strict.
    static void Classify(std::vector<EdgeSample>& samples, PlaneConst const& strength)
    {
        for (auto& sample : samples) {
            if (sample.points.empty())
                continue;
            long sum = 0;
            for (auto const& [p, flag] : sample.points)
                sum += *strength.GetOffsetPtr(p.first, p.second);
            long const average = sum / long(sample.points.size());
            for (auto& [p, flag] : sample.points) {
                std::uint8_t const g = *strength.GetOffsetPtr(p.first, p.second);
                if (g < average) {
                    flag = true;
                } else if (g < sample.referenceStrength) {
                    sample.referenceStrength = g;
                    sample.referencePoint = p;
                }
            }
        }
    }

    // Gives the flagged pixels the colour of the nearby references; returns the box of the flagged pixels.
    CropInfo Recolour(std::vector<EdgeSample> const& samples, SP<IDataVideo> const& out, SP<IDataVideo> const& result,
                      SP<IDataVideo> const& marks) const
    {
        auto const original = SP<IDataVideo const>(out)->GetPlane(0);
        auto colours = result->GetPlane(0);
        auto marked = marks->GetPlane(0);
        CropInfo flagBox;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            auto const& sample = samples[i];
            if (sample.points.empty())
                continue;
            std::array<unsigned, 3> sums{};
            unsigned count = 0;
            for (auto const& [p, flag] : sample.points) {
                // Runs can share pixels, so marks combine their verdicts: 0 is untouched, 255 is
                // flagged so far, and 127 means that some run kept the pixel. 127 overwrites 255
                // but not the reverse, so a pixel ends at 255 only if no run kept it.
                auto* mark = marked.GetOffsetPtr(p.first, p.second);
                if (!flag) {
                    *mark = 127;
                    continue;
                }
                flagBox.Apart(p.first, p.second);
                if (*mark == 0)
                    *mark = 255;
                auto const* c = colours.GetOffsetPtr(p.first, p.second);
                for (int k = 0; k < 3; ++k)
                    sums[k] += c[k];
                ++count;
            }
            if (count == 0)
                continue;
            // At either end of the line the missing neighbour is replaced by the sample itself,
            // which then counts twice.
            std::array<EdgeSample const*, 3> const near{&samples[i == 0 ? i : i - 1], &sample,
                                                        &samples[i + 1 < samples.size() ? i + 1 : i]};
            std::array<long, 3> weighted{};
            long weights = 0;
            for (auto const* s : near) {
                // Weaker references weigh more: strengths 55, 155 and 255 give weights 200, 100
                // and 0, so channel values 90 and 60 from the first two average to 80.
                long const weight = 255 - s->referenceStrength;
                auto const* c = original.GetOffsetPtr(s->referencePoint.first, s->referencePoint.second);
                for (int k = 0; k < 3; ++k)
                    weighted[k] += c[k] * weight;
                weights += weight;
            }
            // No reference below full strength nearby: there is no colour to move towards.
            if (weights == 0)
                continue;
            for (auto const& [p, flag] : sample.points) {
                if (!flag || *marked.GetOffsetPtr(p.first, p.second) != 255)
                    continue;
                auto* c = colours.GetOffsetPtr(p.first, p.second);
                // Shifting by the difference of the means keeps the variation between pixels: a
                // value of 100 in a run averaging 90, with a reference of 60, becomes 70. The
                // unsigned mean is cast to long before the subtraction so that negative results
                // reach the clamp intact.
                for (int k = 0; k < 3; ++k)
                    c[k] = ClampToByte(long(c[k]) - long(sums[k] / count) + weighted[k] / weights);
            }
        }
        return flagBox;
    }

    // Blends the recoloured pixels into the target through the mask, inside the widened flag box.
    void Blend(CropInfo const& box, SP<IDataVideo> const& mask, SP<IDataVideo> const& marks,
               SP<IDataVideo> const& result, SP<IDataVideo> const& target, int areaLeft, int areaTop)
    {
        int const w = box.right - box.left + 1, h = box.bottom - box.top + 1;
        std::array<std::uint8_t, 256> levelTable{};
        // Stretches the mask so that values from levels upwards are opaque: with levels at 50, 25
        // maps to 127 and 50 to 255. At 255 the table changes nothing.
        for (int j = 0; j < 256; ++j)
            levelTable[j] = static_cast<std::uint8_t>(j <= settings.levels ? 255 * j / settings.levels : 255);
        SP<IDataVideo> alphaMask = mask->Clone(IDataVideo::CloneShared);
        alphaMask->SetRegion(box.left, box.top, w, h);
        // The shared clone carries the narrower region without touching mask's own; the deep copy
        // then lets alpha be rewritten without changing the mask's pixels.
        alphaMask = alphaMask->Clone(IDataVideo::CloneDeep);
        marks->SetRegion(box.left, box.top, w, h);
        auto alpha = alphaMask->GetPlane(0);
        auto const marked = SP<IDataVideo const>(marks)->GetPlane(0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto* a = alpha.GetOffsetPtr(x, y);
                *a = *marked.GetOffsetPtr(x, y) == 255 ? levelTable[*a] : 0;
            }
        SP<IDataVideo> colour = result->Clone(IDataVideo::CloneShared);
        colour->SetRegion(box.left, box.top, w, h);
        // The blur comes first and the converter last, so that whatever format the blur leaves,
        // the bytes read below are in the target's format.
        blur->Process(colour);
        converter->Process(colour);
        SP<IDataVideo> into = target->Clone(IDataVideo::CloneShared);
        // This clone shares the target's pixels, so writing to it changes the target. It starts
        // from the whole frame, unlike the mask and result, so the area offset is added here.
        into->SetRegion(box.left + areaLeft, box.top + areaTop, w, h);
        int const bpp = DescribeFormat(target->GetPixelFormat()).bytesPerPixel[0];
        auto const c = SP<IDataVideo const>(colour)->GetPlane(0);
        auto t = into->GetPlane(0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int const a = *alpha.GetOffsetPtr(x, y);
                auto const* from = c.data + y * c.stride + x * bpp;
                auto* to = t.data + y * t.stride + x * bpp;
                // Alpha 255 takes the new colour and 0 keeps the target; 200 over 100 at alpha 127
                // gives 149, rounded down. A fourth byte, where the format has one, is left as it
                // was.
                for (int k = 0; k < 3; ++k)
                    to[k] = static_cast<std::uint8_t>((from[k] * a + to[k] * (255 - a)) / 255);
            }
    }

    // The format the converter is currently set up for.
    PixFmt lastPixelFormat = PIX_FMT_NONE;
    SP<IOneInputEffectVideo> grayscale;
    SP<IOneInputEffectVideo> converter;
    SP<IOneInputEffectVideo> morphology;
    SP<IOneInputEffectVideo> blur;
};

} // namespace

SP<IVarInputEffectVideo> CreateEdgeRemove(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IVarInputEffectVideo, EdgeRemove>(factory, frameFactory);
}

} // namespace Kelvor::Proc
