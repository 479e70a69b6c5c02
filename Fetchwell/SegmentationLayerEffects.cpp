#include "Fetchwell/SegmentationLayerEffects.h"
#include "Zandry/PlaneMat.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Dialmora/SettingsEffectGrayscale.h"
#include "Dialmora/SettingsEffectGuidedFilter.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Dialmora/SettingsEffectSegmentation.h"
#include "Fenwarp/ImplNames.h"
#include "Zandry/LayerEffect.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsEffectMidEqualizer.h"
#include "Zandry/TwoInputEffect.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc.hpp>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

namespace Kelvor::Proc {
namespace {

using PlaneMat::Describe;
using PlaneMat::Wrap;

using GuidedFilterFunction = void (*)(cv::InputArray, cv::InputArray, cv::OutputArray, int, double, int);
static_assert(std::is_same_v<decltype(&cv::ximgproc::guidedFilter), GuidedFilterFunction>,
              "the guided filter of the contrib module changed its form");

// OpenCV's guided filter, from its contrib module opened at the first use. Linked, the module would
// load some hundred libraries of its own (image codecs, geodata, databases) at every program start.
GuidedFilterFunction GuidedFilterOfContrib()
{
    static std::string failure;
    static GuidedFilterFunction const function = []() -> GuidedFilterFunction {
        void* module = dlopen(BRISKEN_OPENCV_XIMGPROC_PATH, RTLD_NOW | RTLD_LOCAL);
        void* symbol =
            module ? dlsym(module, "_ZN2cv8ximgproc12guidedFilterERKNS_11_InputArrayES3_RKNS_12_OutputArrayEidi")
                   : nullptr;
        if (!symbol) {
            char const* const reason = dlerror();
            failure = reason ? reason : BRISKEN_OPENCV_XIMGPROC_PATH;
        }
        return reinterpret_cast<GuidedFilterFunction>(symbol);
    }();
    if (!function)
        VELMORA_THROW(ProcException, "The guided filter is not available: " + failure);
    return function;
}

Conf::FrameInfo SizeOf(IDataVideo const& frame)
{
    return frame.GetFrameInfo();
}

bool SameSize(IDataVideo const& a, IDataVideo const& b)
{
    return SizeOf(a).width == SizeOf(b).width && SizeOf(a).height == SizeOf(b).height;
}

// The colour of a frame as blue, green, red bytes: packed formats by their byte positions, grey repeated, other
// formats converted.
cv::Mat BgrOf(IDataVideo const& frame, std::string const& effect)
{
    auto const& d = Describe(frame.GetPixelFormat());
    cv::Mat const source = Wrap(frame.GetPlane(0));
    cv::Mat bgr;
    if (d.planeCount == 1 && d.bytesPerPixel[0] == 1 && !d.hasPalette) {
        cv::cvtColor(source, bgr, cv::COLOR_GRAY2BGR);
        return bgr;
    }
    if (d.isPlanarYuv || d.hasPalette || d.red < 0) {
        if (d.planeCount == 0)
            VELMORA_THROW(ProcException, effect + " does not take frames in " + std::string(d.name));
        auto const converted = ConvertPixelFormat(frame.Clone(IDataVideo::CloneShared), PIX_FMT_BGR24, Color::Black(),
                                                  *IFactoryDataVideo::Default());
        return Wrap(SP<IDataVideo const>(converted)->GetPlane(0)).clone();
    }
    bgr.create(source.rows, source.cols, CV_8UC3);
    int const from[] = {d.blue, 0, d.green, 1, d.red, 2};
    cv::mixChannels(&source, 1, &bgr, 1, from, 3);
    return bgr;
}

// Grey conversion to a one-plane frame: method 0 the channels' average, 2 the lightness (mean of the largest and
// smallest), otherwise the BT.601 luma. Planar YUV gives its Y plane.
class Grayscale final : public FrameEffect<SettingsEffectGrayscale> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& d = Describe(frame->GetPixelFormat());
        auto grey = m_frames->CreateFrame(PIX_FMT_GRAY8, frame->GetFrameInfo());
        cv::Mat target = Wrap(grey->GetPlane(0));
        if (d.isPlanarYuv) {
            Wrap(SP<IDataVideo const>(frame)->GetPlane(0)).copyTo(target);
            frame = grey;
            return;
        }
        cv::Mat const bgr = BgrOf(*frame, "The grey conversion");
        if (m_settings.method == SettingsEffectGrayscale::Luma) {
            cv::cvtColor(bgr, target, cv::COLOR_BGR2GRAY);
        } else {
            for (int y = 0; y < bgr.rows; ++y) {
                auto const* p = bgr.ptr<cv::Vec3b>(y);
                auto* t = target.ptr<std::uint8_t>(y);
                for (int x = 0; x < bgr.cols; ++x) {
                    int const b = p[x][0], g = p[x][1], r = p[x][2];
                    t[x] = m_settings.method == SettingsEffectGrayscale::Average
                               ? static_cast<std::uint8_t>((b + g + r + 1) / 3)
                               : static_cast<std::uint8_t>((std::max({b, g, r}) + std::min({b, g, r}) + 1) / 2);
                }
            }
        }
        frame = grey;
    }
};

// Morphology of every plane. The operation numbers are those the system's effects use: 1 shrinks (erosion),
// 2 grows (dilation), 3 gives the edge strength (gradient), 4 opens, 5 closes. The kernel is 2 x size + 1 wide,
// a rectangle (0), cross (1) or ellipse (2); `value` is how the frame's edge is continued, as OpenCV numbers
// border kinds (1 repeats the edge pixel, 2 mirrors, others repeat).
class Morphology final : public FrameEffect<SettingsEffectMorphology> {
    static int OpenCvOperation(int operation)
    {
        switch (operation) {
        case 1:
            return cv::MORPH_ERODE;
        case 2:
            return cv::MORPH_DILATE;
        case 3:
            return cv::MORPH_GRADIENT;
        case 4:
            return cv::MORPH_OPEN;
        case 5:
            return cv::MORPH_CLOSE;
        default:
            VELMORA_THROW(ProcException, "Unknown morphology operation " + std::to_string(operation));
        }
    }

    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (m_settings.size < 0 || m_settings.size > 1024)
            VELMORA_THROW(ProcException, "Morphology size out of range: " + std::to_string(m_settings.size));
        int const operation = OpenCvOperation(m_settings.operation);
        int const shape = m_settings.kernel == SettingsEffectMorphology::Cross     ? cv::MORPH_CROSS
                          : m_settings.kernel == SettingsEffectMorphology::Ellipse ? cv::MORPH_ELLIPSE
                                                                                   : cv::MORPH_RECT;
        int const side = 2 * m_settings.size + 1;
        cv::Mat const kernel = cv::getStructuringElement(shape, cv::Size(side, side));
        int const border = m_settings.value == cv::BORDER_REFLECT || m_settings.value == cv::BORDER_REFLECT_101
                               ? m_settings.value
                               : cv::BORDER_REPLICATE;
        auto const& d = Describe(frame->GetPixelFormat());
        for (std::size_t i = 0; i < std::size_t(d.planeCount); ++i) {
            cv::Mat plane = Wrap(frame->GetPlane(i));
            cv::morphologyEx(plane, plane, operation, kernel, cv::Point(-1, -1), 1, border);
        }
    }
};

// The guided filter: the first frame (one plane, such as an alpha mask) smoothed along the edges of the second
// (its colour bytes 0 to 2). value1 is the radius, value3 the regularisation on a 0..1 scale, value2 the depth
// (-1 keeps the bytes).
class GuidedFilter final : public TwoInputEffect<SettingsEffectGuidedFilter> {
public:
    using TwoInputEffect::TwoInputEffect;

private:
    void Work(SP<IDataVideo>& frame, SP<IDataVideo const> const& guide) override
    {
        if (!frame || !guide)
            VELMORA_THROW(ProcException, "The guided filter needs a frame and a guide");
        if (!SameSize(*frame, *guide))
            VELMORA_THROW(ProcException, "The guided filter needs a guide of the frame's size");
        cv::Mat const bgr = BgrOf(*guide, "The guided filter");
        cv::Mat plane = Wrap(frame->GetPlane(0));
        cv::Mat source = plane.channels() == 1 ? plane.clone() : cv::Mat();
        if (source.empty())
            cv::extractChannel(plane, source, 0);
        cv::Mat filtered;
        double const eps = m_settings.value3 * 255.0 * 255.0;
        GuidedFilterOfContrib()(bgr, source, filtered, std::max(1, m_settings.value1), eps, -1);
        if (plane.channels() == 1)
            filtered.copyTo(plane);
        else
            cv::insertChannel(filtered, plane, 0);
    }
};

// The midtone equaliser: shifts each colour channel of the first frame so that the mean of its middle values
// (without the `value` percent darkest and brightest) meets that of the second frame.
class MidEqualizer final : public TwoInputEffect<SettingsEffectMidEqualizer> {
public:
    using TwoInputEffect::TwoInputEffect;

private:
    static std::array<double, 3> MidMeans(cv::Mat const& bgr, int percent)
    {
        std::array<double, 3> means{};
        for (int c = 0; c < 3; ++c) {
            std::array<std::uint64_t, 256> counts{};
            for (int y = 0; y < bgr.rows; ++y)
                for (int x = 0; x < bgr.cols; ++x)
                    ++counts[bgr.at<cv::Vec3b>(y, x)[c]];
            std::uint64_t const total = std::uint64_t(bgr.rows) * bgr.cols;
            std::uint64_t const cut = total * std::uint64_t(percent) / 100;
            std::uint64_t seen = 0, kept = 0;
            double sum = 0;
            for (int v = 0; v < 256; ++v)
                for (std::uint64_t k = 0; k < counts[v]; ++k, ++seen)
                    if (seen >= cut && seen < total - cut) {
                        sum += v;
                        ++kept;
                    }
            means[c] = kept ? sum / kept : 0;
        }
        return means;
    }

    void Work(SP<IDataVideo>& frame, SP<IDataVideo const> const& reference) override
    {
        if (!frame || !reference)
            VELMORA_THROW(ProcException, "The midtone equaliser needs two frames");
        int const percent = std::clamp(m_settings.value, 0, 49);
        auto const target = MidMeans(BgrOf(*reference, "The midtone equaliser"), percent);
        auto const own = MidMeans(BgrOf(*frame, "The midtone equaliser"), percent);
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.red < 0)
            return;
        int const offsets[] = {d.blue, d.green, d.red};
        std::array<std::array<std::uint8_t, 256>, 3> tables{};
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v)
                tables[c][v] = PlaneMat::ClampRound(v + target[c] - own[c]);
        auto plane = frame->GetPlane(0);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.Width(); ++x) {
                auto* p = plane.GetOffsetPtr(x, y);
                for (int c = 0; c < 3; ++c)
                    p[offsets[c]] = tables[c][p[offsets[c]]];
            }
    }
};

// Segmentation by OpenCV's GrabCut. The first frame is the label map and gets the result in place; the second is
// the photo. Labels: the settings' foreground label is certain foreground, the background label certain
// background, and values 0 to 3 are GrabCut's own (background, foreground, probably background, probably
// foreground); anything else counts as probably background. Foreground pixels end with the foreground label,
// all others with the background label.
class GrabCutSegmentation final : public TwoInputEffect<SettingsEffectSegmentation> {
public:
    using TwoInputEffect::TwoInputEffect;

    static constexpr int ITERATIONS = 5;

private:
    void Work(SP<IDataVideo>& labels, SP<IDataVideo const> const& photo) override
    {
        if (!labels || !photo)
            VELMORA_THROW(ProcException, "The segmentation needs a label map and a photo");
        if (!SameSize(*labels, *photo))
            VELMORA_THROW(ProcException, "The segmentation needs a label map of the photo's size");
        cv::Mat const bgr = BgrOf(*photo, "The segmentation");
        cv::Mat map = Wrap(labels->GetPlane(0));
        auto const foreground = static_cast<std::uint8_t>(m_settings.foregroundLabel);
        auto const background = static_cast<std::uint8_t>(m_settings.backgroundLabel);
        cv::Mat mask(map.rows, map.cols, CV_8UC1);
        bool anyForeground = false, anyBackground = false;
        for (int y = 0; y < map.rows; ++y) {
            auto const* l = map.ptr<std::uint8_t>(y, 0);
            auto* m = mask.ptr<std::uint8_t>(y);
            for (int x = 0; x < map.cols; ++x) {
                std::uint8_t const v = l[x * map.channels()];
                m[x] = v == foreground   ? std::uint8_t(cv::GC_FGD)
                       : v == background ? std::uint8_t(cv::GC_BGD)
                       : v <= 3          ? v
                                         : std::uint8_t(cv::GC_PR_BGD);
                (m[x] & 1 ? anyForeground : anyBackground) = true;
            }
        }
        // GrabCut cannot model a side without samples; the map is then left as it is.
        if (!anyForeground || !anyBackground)
            return;
        cv::Mat backgroundModel, foregroundModel;
        cv::grabCut(bgr, mask, cv::Rect(), backgroundModel, foregroundModel, ITERATIONS, cv::GC_INIT_WITH_MASK);
        for (int y = 0; y < map.rows; ++y) {
            auto* l = map.ptr<std::uint8_t>(y, 0);
            auto const* m = mask.ptr<std::uint8_t>(y);
            for (int x = 0; x < map.cols; ++x)
                l[x * map.channels()] = m[x] & 1 ? foreground : background;
        }
    }
};

} // namespace

void RegisterSegmentationLayerEffects(IEffectRegistrar& registrar)
{
    auto const& name = ImplNames::DEFAULT;
    registrar.RegisterOneInput(&SettingsEffectGrayscale::CLASS_ID, name, &MakeLayerEffect<Grayscale>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectMorphology::CLASS_ID, name, &MakeLayerEffect<Morphology>, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectGuidedFilter::CLASS_ID, name,
                               &MakeLayerEffect<GuidedFilter, ITwoInputEffectVideo>, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectMidEqualizer::CLASS_ID, name,
                               &MakeLayerEffect<MidEqualizer, ITwoInputEffectVideo>, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV,
                               &MakeLayerEffect<GrabCutSegmentation, ITwoInputEffectVideo>, nullptr);
}

} // namespace Kelvor::Proc
