/*
 * Warps a picture as if pushed by a brush, one stroke per call. The stroke is first merged into a
 * table holding a displacement for each pixel, and then the box around the stroke is rendered
 * again from the stored copy and written into the caller's frame. Sampling the stored copy means
 * that repeated strokes do not blur the picture a little more each time. Pixels outside the box
 * are not written, so earlier strokes stay visible there only if the caller passes the already
 * warped frame again.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectDirectionalAreaDeformation.h"
#include "Dialmora/SettingsEffectRemapping.h"
#include "Trivane/FilterException.h"
#include "Zandry/CropInfo.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Proc {
namespace {

using Displacement = std::pair<float, float>;

// A push brush: each settings value is one stroke that displaces the pixels of a capsule along its segment.
// Displacements of successive strokes accumulate; each call re-renders its stroke's box from an untouched
// copy of the first frame of the current size.
class DirectionalAreaDeformation
    : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectDirectionalAreaDeformation> {
public:
    DirectionalAreaDeformation(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), converter(Details::CreateConverter(factory)),
          remapping(factory->CreateOneInput(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>()))
    {}

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        int const W = static_cast<int>(info.width);
        int const H = static_cast<int>(info.height);
        // An empty frame has to be rejected first: the size test below calls displacement.front(),
        // which needs at least one column.
        if (W == 0 || H == 0)
            VELMORA_THROW(FilterException, "The deformation needs a frame of at least one pixel");
        if (!sourceFrame || displacement.size() != static_cast<std::size_t>(W) ||
            displacement.front().size() != static_cast<std::size_t>(H)) {
            // A new size drops all earlier strokes, since their displacements belong to pixel
            // positions of the old picture. The new entries start at zero.
            displacement.assign(static_cast<std::size_t>(W), std::vector<Displacement>(static_cast<std::size_t>(H)));
            sourceFrame = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        }
        auto const& s = settings;
        // The box ends are exclusive, and adding size after subtracting half keeps odd sizes
        // whole. With size 5 and x running from 10 to 20, half is 2, xs is 8 and xe is 23, so
        // columns 8 to 22 are covered.
        int const half = s.size / 2;
        int const xs = std::max(0, std::min(s.x0, s.x1) - half);
        int const ys = std::max(0, std::min(s.y0, s.y1) - half);
        int const xe = std::min(W, std::max(s.x0, s.x1) - half + s.size);
        int const ye = std::min(H, std::max(s.y0, s.y1) - half + s.size);
        // A stroke wholly outside the picture changes neither the table nor the frame.
        if (xs >= W || ys >= H || xe <= xs || ye <= ys)
            return;
        // The table has to be updated first, because rendering reads the accumulated displacements
        // from it.
        AddStroke(xs, ys, xe, ye);
        Deformate(frame, CropInfo(xs, xe, ys, ye));
    }

private:
    // Works in units of the brush radius, with one axis along the stroke and one across it. Each
    // pixel's distance from the segment then decides how much of the full push it gets.
    void AddStroke(int xs, int ys, int xe, int ye)
    {
        auto const& s = settings;
        int const ix = s.x1 - s.x0;
        int const iy = s.y1 - s.y0;
        float const len = std::sqrt(static_cast<float>(ix * ix + iy * iy));
        float const R = static_cast<float>(s.size * 0.5);
        // A zero-length stroke or brush has no direction or area: it moves nothing.
        if (len <= 0 || R <= 0)
            return;
        float const ux = ix / len;
        float const uy = iy / len;
        float const L = (ix * ux + iy * uy) / R;
        // The full push in pixels: size 50 at strength 100 gives 10.
        float const D = static_cast<float>(s.size * 0.2 * s.strength / 100);
        for (int x = xs; x < xe; ++x)
            for (int y = ys; y < ye; ++y) {
                float const px = static_cast<float>(x - s.x0);
                float const py = static_cast<float>(y - s.y0);
                // Projects the pixel onto the stroke. For a stroke from (0, 0) to (100, 0) with
                // size 50, R is 25 and L is 4, so pixel (50, 10) lies at along 2 and across 0.4.
                float along = (uy * py + ux * px) / R;
                float const across = (py * ux - px * uy) / R;
                float dist = std::abs(across);
                // Past either end the distance is taken from that end point, which rounds the
                // caps. In the same example pixel (110, 0) has along 4.4, which becomes 0.4.
                if (along < 0 || along > L) {
                    if (along > L)
                        along -= L;
                    dist = std::sqrt(along * along + across * across);
                }
                if (dist >= 1)
                    continue;
                float k = D;
                // The inner quarter of the radius gets the full push; beyond it a cubic falls
                // smoothly from 1 to 0 at the rim. A distance of 0.4 gives t = 0.2 and a factor of
                // 0.896, so a push of 10 becomes 8.96.
                if (dist >= 0.25f) {
                    double const t = (dist - 0.25) / 0.75;
                    k = static_cast<float>(D * (2 * t * t * t - 3 * t * t + 1));
                }
                auto& e = displacement[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                float const m = std::hypot(e.first, e.second);
                // A pixel hardly moved so far simply takes the new push. This also avoids 0 / 0 in
                // the scale when k and m are both 0.
                if (m < 1e-5f) {
                    e = {ux * k, uy * k};
                    continue;
                }
                // Parallel pushes combine into the larger magnitude, not their sum.
                float const scale = std::max(k, m) / (k + m);
                // A push of 6 onto a held 10 in the same direction is scaled by 10 / 16 and stays
                // 10. Opposite pushes of equal size cancel out, and perpendicular pushes of 10
                // give (5, 5).
                e = {(e.first + k * ux) * scale, (e.second + k * uy) * scale};
            }
    }

    void Deformate(SP<IDataVideo>& frame, CropInfo const& box)
    {
        int const W = static_cast<int>(sourceFrame->GetFrameInfo().width);
        int const H = static_cast<int>(sourceFrame->GetFrameInfo().height);
        // Displaced pixels near the edge of the box take their colour from outside it, so a wider
        // region is warped and trimmed afterwards.
        int const g = settings.size / 2 + 1;
        int const left = box.left > g ? box.left - g : 0;
        int const right = std::min(W, box.right + g);
        int const top = std::max(0, box.top - g);
        int const bottom = std::min(H, box.bottom + g);
        // The warp runs on a clone because later strokes need sourceFrame unwarped.
        SP<IDataVideo> region = sourceFrame->Clone(IDataVideo::CloneContent);
        region->SetRegion(left, top, right - left, bottom - top);
        auto const& table = displacement;
        // The mapping runs backwards: for each target pixel it returns the place to read from. A
        // displacement of (10, 0) makes x = 30 read x = 20, which moves the picture along the
        // stroke. The table uses frame coordinates, so left and top are added, and as they change
        // with the box the mapping is set on each call.
        remapping->SetSettings(static_cast<Settings const&>(SettingsEffectRemapping([&table, left, top](int x, int y) {
            auto const& d = table[static_cast<std::size_t>(x + left)][static_cast<std::size_t>(y + top)];
            return std::pair<float, float>(x - d.first, y - d.second);
        })));
        remapping->Process(region);
        // Trims the margin again, with the box now given relative to the region.
        region->SetRegion(box.left - left, box.top - top, box.right - box.left, box.bottom - box.top);
        // The stored copy keeps the format of the frame it was made from, and a later frame of the
        // same size may come in another one.
        if (region->GetPixelFormat() != frame->GetPixelFormat()) {
            if (pixelFormat != frame->GetPixelFormat()) {
                pixelFormat = frame->GetPixelFormat();
                converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({pixelFormat})));
            }
            converter->Process(region);
        }
        CopyDataVideo(region, frame, box.left, box.top);
    }

    SP<IOneInputEffectVideo> converter;
    SP<IOneInputEffectVideo> remapping;
    SP<IDataVideo> sourceFrame;
    // Format the converter is currently set to produce; -1 before its first use.
    int pixelFormat = -1;
    // Indexed by column and then row, in pixels; it must keep the size of sourceFrame.
    std::vector<std::vector<Displacement>> displacement;
};

} // namespace

SP<IOneInputEffectVideo> CreateDirectionalAreaDeformation(SP<IEffectFactory const> const& factory,
                                                          SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, DirectionalAreaDeformation>(factory, frameFactory);
}

} // namespace Kelvor::Proc
