#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/NeuralWrapper.h"

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Dialmora/SettingsEffectFaceRectDetector.h"
#include "Trivane/DataVideoTools.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Kelvor::Proc {
namespace {

// One candidate window: its box in pixels of the working frame, the network's edge offsets (in units of
// the box's size; after calibration the refined edges in pixels), its face probability and its position in
// the list it belongs to.
struct RectInfo {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    double refLeft = 0;
    double refRight = 0;
    double refTop = 0;
    double refBottom = 0;
    double score = 0;
    std::uint64_t index = 0;
};

enum class NmsMode { Union = 0, Min = 1 };

constexpr int WORKING_SIDE = 1920;
constexpr double PROPOSAL_THRESHOLD = 0.6;
constexpr double STAGE_THRESHOLD = 0.7;

SettingsResizer ResizerSettings(int width, int height, std::uint32_t aspectNumerator, std::uint32_t aspectDenominator)
{
    SettingsResizer settings;
    settings.width = width;
    settings.height = height;
    settings.aspectNumerator = static_cast<int>(aspectNumerator);
    settings.aspectDenominator = static_cast<int>(aspectDenominator);
    return settings;
}

SettingsEffectDeepNeuralPredict PredictorSettings(int width, int height, std::string const& path)
{
    return SettingsEffectDeepNeuralPredict(width, height, 3, path, false);
}

// Non-maximum suppression: windows in falling score order, each dropping the later ones that overlap it by
// the threshold or more. Every record's index must be its position in `rects`.
std::vector<RectInfo> NMS(std::vector<RectInfo> const& rects, double threshold, NmsMode mode)
{
    std::vector<std::int32_t> areas;
    areas.reserve(rects.size());
    for (auto const& r : rects)
        areas.push_back((r.bottom - r.top) * (r.right - r.left));
    std::vector<RectInfo> pending = rects;
    std::sort(pending.begin(), pending.end(), [](RectInfo const& a, RectInfo const& b) { return a.score > b.score; });
    std::vector<RectInfo> kept;
    while (!pending.empty()) {
        RectInfo const first = pending.front();
        kept.push_back(rects[first.index]);
        std::vector<RectInfo> rest;
        for (std::size_t i = 1; i < pending.size(); ++i) {
            auto const& other = pending[i];
            int const iw = std::max(0, std::min(first.right, other.right) - std::max(first.left, other.left));
            int const ih = std::max(0, std::min(first.bottom, other.bottom) - std::max(first.top, other.top));
            int const inter = iw * ih;
            int const a = areas[first.index];
            int const c = areas[other.index];
            float const overlap =
                mode == NmsMode::Union ? float(inter) / float(a + c - inter) : float(inter) / float(std::min(a, c));
            if (double(overlap) < threshold)
                rest.push_back(other);
        }
        pending = std::move(rest);
    }
    return kept;
}

// Suppression at 0.7, then the boxes moved by their regression offsets.
void CalibrateRects(std::vector<RectInfo>& rects, NmsMode mode)
{
    rects = NMS(rects, 0.7, mode);
    for (auto& r : rects) {
        double const w = r.right + 1 - r.left;
        double const h = r.bottom + 1 - r.top;
        r.refLeft = r.left + r.refLeft * w;
        r.refTop = r.top + r.refTop * h;
        r.refRight = r.right + r.refRight * w;
        r.refBottom = r.bottom + r.refBottom * h;
    }
}

int RoundAway(double value)
{
    return static_cast<int>(std::round(value));
}

bool Finite(RectInfo const& r)
{
    return std::isfinite(r.refLeft) && std::isfinite(r.refRight) && std::isfinite(r.refTop) &&
           std::isfinite(r.refBottom) && std::abs(r.refLeft) < 1e8 && std::abs(r.refRight) < 1e8 &&
           std::abs(r.refTop) < 1e8 && std::abs(r.refBottom) < 1e8;
}

// Finds the face rectangles of a frame with a cascade of three small networks: a proposal network slid over
// an image pyramid, then a refinement and an output network on square crops of the surviving windows. The
// frame is left as it is; the rectangles go into the settings, most confident first.
class FaceRectDetector : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectFaceRectDetector> {
public:
    FaceRectDetector(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          predictor(NeuralWrapper::CreatePredictor(*this->factory)),
          resizer(this->factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT,
                                                SP<IFactoryDataVideo const>()))
    {}

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (settings.minFaceSize <= 0) {
            // No face is smaller than nothing: the pyramid would never end.
            settings.faceRects.clear();
            return;
        }
        auto const info = frame->GetFrameInfo();
        int const width = static_cast<int>(info.width);
        int const height = static_cast<int>(info.height);
        int const longer = std::max(width, height);
        SP<IDataVideo> work = frame->Clone(IDataVideo::CloneShared);
        if (longer > WORKING_SIDE) {
            double const s = double(WORKING_SIDE) / longer;
            Resize(work, int(width * s + 0.5), int(height * s + 0.5), info);
        }
        std::vector<RectInfo> all = Proposals(work);
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].index = i;
        CalibrateRects(all, NmsMode::Union);
        PrepareEffects(settings.modelFolder + "rnet.dat", 24);
        ProcessNet(work, all, NmsMode::Union);
        PrepareEffects(settings.modelFolder + "onet.dat", 48);
        ProcessNet(work, all, NmsMode::Min);

        double const f = work->GetFrameInfo() == info ? 1.0 : longer / double(WORKING_SIDE);
        std::vector<SettingsEffectFaceRectDetector::Rect> rects;
        for (auto const& r : all)
            rects.push_back({{int(r.refLeft * f), int(r.refTop * f)}, {int(r.refRight * f), int(r.refBottom * f)}});
        settings.faceRects = std::move(rects);
    }

private:
    void Resize(SP<IDataVideo>& frame, int width, int height, Conf::FrameInfo const& aspect)
    {
        resizer->SetSettings(static_cast<Settings const&>(
            ResizerSettings(width, height, aspect.aspectNumerator, aspect.aspectDenominator)));
        resizer->Process(frame);
    }

    // The proposal network over the pyramid of the working frame, each level scaled from the working frame.
    std::vector<RectInfo> Proposals(SP<IDataVideo> const& work)
    {
        auto const workInfo = work->GetFrameInfo();
        float scale = 12.0f / float(settings.minFaceSize);
        std::vector<RectInfo> all;
        for (;;) {
            int const w = int(workInfo.width * double(scale) + 0.5);
            int const h = int(workInfo.height * double(scale) + 0.5);
            if (std::min(w, h) <= 12)
                break;
            SP<IDataVideo> level = work->Clone(IDataVideo::CloneShared);
            Resize(level, w, h, workInfo);
            predictor->SetSettings(
                static_cast<Settings const&>(PredictorSettings(w, h, settings.modelFolder + "pnet.dat")));
            auto const& out = NeuralWrapper::Run(*predictor, level);
            auto const cand = Windows(out.empty() ? std::vector<float>() : out.front(), w, scale);
            auto const survivors = NMS(cand, 0.5, NmsMode::Union);
            all.insert(all.end(), survivors.begin(), survivors.end());
            scale *= 0.709f;
        }
        return all;
    }

    // The 12 x 12 windows at stride 2 of one level whose face probability passes, in working-frame pixels.
    static std::vector<RectInfo> Windows(std::vector<float> const& out, int w, float scale)
    {
        std::vector<RectInfo> cand;
        if (out.size() < 5)
            return cand;
        std::size_t const cells = out.size() / 5;
        std::uint32_t const gw = ((std::uint32_t(w) - 4u) >> 1) - 3u;
        for (std::size_t i = 0; i < cells; ++i) {
            double const p = out[i];
            if (!(p >= PROPOSAL_THRESHOLD))
                continue;
            auto const row = static_cast<std::uint32_t>(i / gw);
            auto const col = static_cast<std::uint32_t>(i % gw);
            RectInfo r;
            r.left = int(float(2 * col) / scale);
            r.right = int(float(2 * col + 12) / scale);
            r.top = int(float(2 * row) / scale);
            r.bottom = int(float(2 * row + 12) / scale);
            r.refLeft = out[cells + i];
            r.refTop = out[2 * cells + i];
            r.refRight = out[3 * cells + i];
            r.refBottom = out[4 * cells + i];
            r.score = p;
            r.index = cand.size();
            cand.push_back(r);
        }
        return cand;
    }

    void PrepareEffects(std::string const& modelPath, int size)
    {
        resizer->SetSettings(static_cast<Settings const&>(ResizerSettings(size, size, 1, 1)));
        predictor->SetSettings(static_cast<Settings const&>(PredictorSettings(size, size, modelPath)));
    }

    // Runs the configured network on a square crop of every window and keeps the calibrated survivors.
    void ProcessNet(SP<IDataVideo> const& frame, std::vector<RectInfo>& rects, NmsMode mode)
    {
        auto const info = frame->GetFrameInfo();
        int const W = static_cast<int>(info.width);
        int const H = static_cast<int>(info.height);
        std::vector<RectInfo> next;
        for (auto window : rects) {
            double const w = window.refRight - window.refLeft;
            double const h = window.refBottom - window.refTop;
            double const side = std::max(w, h);
            window.refLeft += (w - side) * 0.5;
            window.refTop += (h - side) * 0.5;
            window.refRight = window.refLeft + side;
            window.refBottom = window.refTop + side;
            if (!Finite(window))
                continue;
            int const l = RoundAway(window.refLeft);
            int const r = RoundAway(window.refRight);
            int const t = RoundAway(window.refTop);
            int const b = RoundAway(window.refBottom);
            int const r1 = r > W ? W - 1 : r;
            int const b1 = b > H ? H - 1 : b;
            int const l1 = std::max(l, 0);
            int const t1 = std::max(t, 0);
            // A window wholly outside the frame has nothing to crop.
            if (r1 - l1 <= 0 || b1 - t1 <= 0)
                continue;
            SP<IDataVideo> crop = Crop(frame, l, r, t, b, l1, r1, t1, b1);
            resizer->Process(crop);
            auto const& out = NeuralWrapper::FirstOutput(NeuralWrapper::Run(*predictor, crop), 5, "The face detector");
            double const p = out[0];
            if (!(p >= STAGE_THRESHOLD))
                continue;
            RectInfo kept;
            kept.left = l1;
            kept.right = r1;
            kept.top = t1;
            kept.bottom = b1;
            kept.refLeft = out[1];
            kept.refTop = out[2];
            kept.refRight = out[3];
            kept.refBottom = out[4];
            kept.score = p;
            kept.index = next.size();
            next.push_back(kept);
        }
        rects = std::move(next);
        CalibrateRects(rects, mode);
    }

    // A view of the clipped window, or, when the window reaches outside the frame, a frame of the whole
    // window with the view copied to its place and black around it.
    SP<IDataVideo> Crop(SP<IDataVideo> const& frame, int l, int r, int t, int b, int l1, int r1, int t1, int b1) const
    {
        SP<IDataVideo> crop = frame->Clone(IDataVideo::CloneShared);
        crop->SetRegion(l1, t1, r1 - l1, b1 - t1);
        if (r1 - l1 >= r - l && b1 - t1 >= b - t)
            return crop;
        Conf::FrameInfo padded;
        padded.width = static_cast<std::uint32_t>(r - l);
        padded.height = static_cast<std::uint32_t>(b - t);
        SP<IDataVideo> whole = frameFactory->CreateFrame(crop->GetPixelFormat(), padded);
        CopyDataVideo(crop, whole, l1 - l, t1 - t);
        return whole;
    }

    SP<IOneInputEffectVideo> predictor;
    SP<IOneInputEffectVideo> resizer;
};

} // namespace

SP<IOneInputEffectVideo> CreateFaceRectDetector(SP<IEffectFactory const> const& factory,
                                                SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, FaceRectDetector>(factory, frameFactory);
}

} // namespace Kelvor::Proc
