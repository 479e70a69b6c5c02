/*
 * Applies the effects of a package to a frame in their order, each to the image the one before it
 * left, and compares two frames by their pixels. Run hands a crop region to Crop and other
 * settings to RunEffect, which has the core's factory create the effect. An exception from a step
 * leaves Run, so a caller gets the result of the whole package or none.
 */
#include "Crestal/PackageRunner.h"

#include "Crestal/CrestalException.h"
#include "Crestal/CropRegion.h"

#include "Fenwarp/ImplNames.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IOneInputEffectVideo.h"

#include <glog/logging.h>

#include <algorithm>
#include <cstring>

namespace Kelvor::Crestal {
namespace {

SP<Proc::IDataVideo> Crop(SP<Proc::IDataVideo> const& frame, CropRegion const& region)
{
    auto const info = frame->GetFrameInfo();
    // The region is cut to the frame: x -10 with width 100 on a frame 640 wide gives left 0 and
    // right 90. The ends are summed as long long because x plus width may pass the range of int;
    // once cut to the frame they fit it again.
    int const left = std::max(region.x, 0);
    int const top = std::max(region.y, 0);
    auto const right = std::min<long long>(static_cast<long long>(region.x) + region.width, info.width);
    auto const bottom = std::min<long long>(static_cast<long long>(region.y) + region.height, info.height);
    if (region.width <= 0 || region.height <= 0 || right <= left || bottom <= top)
        VELMORA_THROW(CrestalException, "The crop area lies outside the photo");
    // The region is set on a clone because the given frame may be one the drawer still holds.
    auto view = frame->Clone(Proc::IDataVideo::CloneShared);
    view->SetRegion(left, top, static_cast<int>(right - left), static_cast<int>(bottom - top));
    return view->Clone(Proc::IDataVideo::CloneDeep);
}

SP<Proc::IDataVideo> RunEffect(SP<Proc::IDataVideo> frame, IEffectSettings const& settings)
{
    auto& core = Core::CoreManager::Instance();
    auto const effect = core.GetEffectFactory()->CreateOneInput(settings.GetClassId(), Proc::ImplNames::DEFAULT,
                                                                core.GetFrameFactory());
    if (!effect)
        VELMORA_THROW(CrestalException, "No effect is registered for " + settings.GetClassId());
    effect->SetSettings(settings.GetSettings());
    effect->Process(frame);
    VLOG(30) << "Effect " << settings.GetClassId() << " applied";
    return frame;
}

} // namespace

SP<Proc::IDataVideo const> PackageRunner::Run(SP<Proc::IDataVideo const> const& frame, EffectsSettings const& package)
{
    // A one-input effect leaves its result in the pointer and does not write into the frame it is
    // given, so the frames of the history are handed over without a copy.
    SP<Proc::IDataVideo> work = boost::const_pointer_cast<Proc::IDataVideo>(frame);
    for (auto const& settings : package.settings) {
        // Null entries are skipped; a package with no other entries returns the given frame
        // itself.
        if (!settings)
            continue;
        auto const* region = dynamic_cast<CropRegion const*>(&settings->GetSettings());
        if (region)
            work = Crop(work, *region);
        else
            work = RunEffect(work, *settings);
        if (!work)
            VELMORA_THROW(CrestalException, "The effect " + settings->GetClassId() + " gave no image");
    }
    return work;
}

bool PackageRunner::SameImage(Proc::IDataVideo const& a, Proc::IDataVideo const& b)
{
    if (!(a.GetFrameInfo() == b.GetFrameInfo()) || a.GetPixelFormat() != b.GetPixelFormat() ||
        a.GetPlaneCount() != b.GetPlaneCount())
        return false;
    // Only the first rowBytes of a row count: with rowBytes 300 and stride 320 the last 20 bytes
    // are left out, so equal images may differ in stride.
    for (std::size_t i = 0; i < a.GetPlaneCount(); ++i) {
        auto const pa = a.GetPlane(i);
        auto const pb = b.GetPlane(i);
        if (pa.rows != pb.rows || pa.rowBytes != pb.rowBytes)
            return false;
        for (int row = 0; row < pa.rows; ++row)
            if (std::memcmp(pa.data + row * pa.stride, pb.data + row * pb.stride,
                            static_cast<std::size_t>(pa.rowBytes)) != 0)
                return false;
    }
    return true;
}

} // namespace Kelvor::Crestal
