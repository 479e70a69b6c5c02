#include "Fetchwell/ArtisticLayerEffects.h"
#include "Zandry/PlaneMat.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Dialmora/SettingsEffectCharcoal.h"
#include "Dialmora/SettingsEffectCompose.h"
#include "Dialmora/SettingsEffectRemapping.h"
#include "Dialmora/SettingsEffectVideoGenerator.h"
#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"
#include "Zandry/LayerEffect.h"
#include "Zandry/SettingsEffectOilPaint.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/xphoto.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Kelvor::Proc {
namespace {

using PlaneMat::Describe;
using PlaneMat::ForEachColourByte;
using PlaneMat::Wrap;

// The remapping: every output pixel (x, y) takes the source value at the position the mapping gives,
// interpolated linearly; positions outside the frame take the nearest edge pixel. Subsampled chroma planes
// follow the mapping of their first luma pixel.
class Remapping final : public FrameEffect<SettingsEffectRemapping> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (!m_settings.mapping)
            VELMORA_THROW(ProcException, "The remapping has no mapping");
        auto const info = frame->GetFrameInfo();
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(ProcException, "The remapping needs a frame of at least one pixel");
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.hasPalette)
            VELMORA_THROW(ProcException, std::string("The remapping does not take frames in ") + d.name);
        int const w = static_cast<int>(info.width);
        int const h = static_cast<int>(info.height);
        cv::Mat mapX(h, w, CV_32FC1), mapY(h, w, CV_32FC1);
        for (int y = 0; y < h; ++y) {
            auto* mx = mapX.ptr<float>(y);
            auto* my = mapY.ptr<float>(y);
            for (int x = 0; x < w; ++x) {
                auto const p = m_settings.mapping(x, y);
                mx[x] = p.first;
                my[x] = p.second;
            }
        }
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), info);
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i) {
            bool const chroma = d.isPlanarYuv && (i == 1 || i == 2);
            cv::Mat const source = Wrap(frame->GetPlane(i));
            cv::Mat target = Wrap(result->GetPlane(i));
            if (!chroma || (d.log2ChromaW == 0 && d.log2ChromaH == 0)) {
                cv::remap(source, target, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                continue;
            }
            cv::Mat cx(target.rows, target.cols, CV_32FC1), cy(target.rows, target.cols, CV_32FC1);
            for (int y = 0; y < target.rows; ++y)
                for (int x = 0; x < target.cols; ++x) {
                    int const lx = std::min(x << d.log2ChromaW, w - 1);
                    int const ly = std::min(y << d.log2ChromaH, h - 1);
                    cx.at<float>(y, x) = mapX.at<float>(ly, lx) / float(1 << d.log2ChromaW);
                    cy.at<float>(y, x) = mapY.at<float>(ly, lx) / float(1 << d.log2ChromaH);
                }
            cv::remap(source, target, cx, cy, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        }
        frame = result;
    }
};

// The oil painter: each pixel takes the mean colour of the most frequent intensity within `radius` pixels,
// intensities counted in `levels` bins. Frames of one or three bytes a pixel.
class OilPainter final : public FrameEffect<SettingsEffectOilPaint> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (m_settings.radius <= 0)
            return;
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.isPlanarYuv || d.hasPalette || (d.bytesPerPixel[0] != 1 && d.bytesPerPixel[0] != 3))
            VELMORA_THROW(ProcException, "The oil painter takes frames of one or three bytes a pixel");
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), frame->GetFrameInfo());
        cv::Mat const source = Wrap(frame->GetPlane(0));
        cv::Mat target = Wrap(result->GetPlane(0));
        if (source.empty()) {
            frame = result;
            return;
        }
        int const levels = std::clamp(m_settings.levels, 1, 256);
        cv::Mat painted;
        cv::xphoto::oilPainting(source, painted, m_settings.radius, std::max(1, 256 / levels));
        painted.copyTo(target);
        frame = result;
    }
};

// The shape generator: makes a new grey frame (one byte a pixel) of the size written in the first string as
// "WIDTHxHEIGHT" (1 to 4096 each), black with a white shape filling it: 0 a disc, 1 a square, 2 a hexagon,
// 3 a pentagon. Whatever frame it is handed is replaced.
class ShapeGenerator final : public OneInputEffect<SettingsEffectVideoGenerator> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        int width = 0, height = 0;
        std::size_t used = 0;
        auto const& text = m_settings.string1;
        auto const x = text.find('x');
        try {
            if (x == std::string::npos)
                throw std::invalid_argument(text);
            width = std::stoi(text.substr(0, x), &used);
            if (used != x)
                throw std::invalid_argument(text);
            height = std::stoi(text.substr(x + 1), &used);
            if (used != text.size() - x - 1)
                throw std::invalid_argument(text);
        } catch (std::exception const&) {
            VELMORA_THROW(ProcException, "The shape generator needs a size such as \"64x64\", not \"" + text + "\"");
        }
        if (width < 1 || height < 1 || width > 4096 || height > 4096)
            VELMORA_THROW(ProcException, "The shape generator makes frames of 1 to 4096 pixels a side, not " + text);
        Conf::FrameInfo info;
        info.width = static_cast<std::uint32_t>(width);
        info.height = static_cast<std::uint32_t>(height);
        auto result = m_frames->CreateFrame(PIX_FMT_GRAY8, info);
        cv::Mat target = Wrap(result->GetPlane(0));
        target.setTo(cv::Scalar::all(0));
        cv::Point2d const centre((width - 1) / 2.0, (height - 1) / 2.0);
        switch (m_settings.shape) {
        case 0:
            cv::ellipse(target,
                        cv::RotatedRect(cv::Point2f(float(centre.x), float(centre.y)),
                                        cv::Size2f(float(width), float(height)), 0),
                        cv::Scalar::all(255), cv::FILLED, cv::LINE_AA);
            break;
        case 1:
            target.setTo(cv::Scalar::all(255));
            break;
        case 2:
        case 3: {
            int const corners = m_settings.shape == 2 ? 6 : 5;
            std::vector<cv::Point> points;
            for (int i = 0; i < corners; ++i) {
                double const a = 2 * M_PI * i / corners - M_PI / 2;
                points.emplace_back(int(std::lround(centre.x + (width - 1) / 2.0 * std::cos(a))),
                                    int(std::lround(centre.y + (height - 1) / 2.0 * std::sin(a))));
            }
            cv::fillConvexPoly(target, points, cv::Scalar::all(255), cv::LINE_AA);
            break;
        }
        default:
            VELMORA_THROW(ProcException, "The shape generator knows no shape " + std::to_string(m_settings.shape));
        }
        frame = result;
    }
};

// A grey copy of a frame of one, three or four bytes a pixel (colour order as the format says).
cv::Mat Grey(cv::Mat const& source, PixFmtDescription const& d)
{
    if (source.channels() == 1)
        return source.clone();
    cv::Mat grey(source.rows, source.cols, CV_8UC1);
    for (int y = 0; y < source.rows; ++y) {
        auto const* row = source.ptr<std::uint8_t>(y);
        auto* out = grey.ptr<std::uint8_t>(y);
        int const n = source.channels();
        for (int x = 0; x < source.cols; ++x)
            out[x] = cv::saturate_cast<std::uint8_t>(0.299 * row[x * n + d.red] + 0.587 * row[x * n + d.green] +
                                                     0.114 * row[x * n + d.blue]);
    }
    return grey;
}

PixFmtDescription const& PackedGreyOrColour(SP<IDataVideo const> const& frame, char const* who)
{
    auto const& d = Describe(frame->GetPixelFormat());
    if (d.isPlanarYuv || d.hasPalette || (d.bytesPerPixel[0] != 1 && d.red < 0))
        VELMORA_THROW(ProcException, std::string(who) + " takes packed grey or colour frames");
    return d;
}

// The charcoal drawing: the edges of the grey frame (Sobel gradient magnitude over an aperture of `value1`,
// held to 1, 3, 5 or 7), softened by a Gaussian of sigma `value2`, stretched to 0..255 and inverted, so strokes
// are dark on white. Every colour byte of a pixel takes the drawing; an alpha byte keeps its value.
class Charcoal final : public FrameEffect<SettingsEffectCharcoal> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& d = PackedGreyOrColour(frame, "The charcoal drawing");
        auto result = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        cv::Mat target = Wrap(result->GetPlane(0));
        if (target.empty()) {
            frame = result;
            return;
        }
        cv::Mat const grey = Grey(target, d);
        int const aperture = std::clamp(m_settings.value1 | 1, 1, 7);
        cv::Mat gx, gy, edges;
        cv::Sobel(grey, gx, CV_32F, 1, 0, aperture);
        cv::Sobel(grey, gy, CV_32F, 0, 1, aperture);
        cv::magnitude(gx, gy, edges);
        if (m_settings.value2 > 1e-5)
            cv::GaussianBlur(edges, edges, cv::Size(), m_settings.value2);
        cv::Mat drawing;
        cv::normalize(edges, edges, 0, 255, cv::NORM_MINMAX);
        edges.convertTo(drawing, CV_8U, -1, 255);
        ForEachColourByte(target, d.alpha,
                          [&](std::uint8_t& byte, int y, int x, int) { byte = drawing.at<std::uint8_t>(y, x); });
        frame = result;
    }
};

// The compose: every colour byte of the first frame (b) is combined with the byte of the second (s) at the
// same place, both in 0..1: Over s, Multiply b s, Screen 1 - (1 - b)(1 - s), Overlay (multiply or screen on b),
// ColorDodge b / (1 - s), ColorBurn 1 - (1 - b) / s, Darken min, Lighten max, SoftLight
// (1 - 2s) b^2 + 2 s b. Both frames are of one format and the first one's size; the second is placed at the
// top left and the part it does not cover is kept.
class Compose final : public FramePairEffect<SettingsEffectCompose> {
    void WorkOn(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) override
    {
        auto const& d = PackedGreyOrColour(frame, "The compose");
        if (second->GetPixelFormat() != frame->GetPixelFormat())
            VELMORA_THROW(ProcException, "The compose takes two frames of one pixel format");
        auto const op = m_settings.composeOperator;
        if (op < SettingsEffectCompose::Over || op > SettingsEffectCompose::SoftLight)
            VELMORA_THROW(ProcException, "The compose knows no operator " + std::to_string(int(op)));
        std::array<std::uint8_t, 256 * 256> table;
        for (int b = 0; b < 256; ++b)
            for (int s = 0; s < 256; ++s)
                table[static_cast<std::size_t>(b * 256 + s)] = Combine(op, b / 255.0, s / 255.0);
        auto result = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        cv::Mat const whole = Wrap(result->GetPlane(0));
        cv::Mat const source = Wrap(second->GetPlane(0));
        cv::Mat covered = whole(cv::Rect(0, 0, std::min(whole.cols, source.cols), std::min(whole.rows, source.rows)));
        int const bpp = covered.channels();
        ForEachColourByte(covered, d.alpha, [&](std::uint8_t& b, int y, int x, int c) {
            b = table[static_cast<std::size_t>(b * 256 + source.ptr<std::uint8_t>(y)[x * bpp + c])];
        });
        frame = result;
    }

    static std::uint8_t Combine(SettingsEffectCompose::Operator op, double b, double s)
    {
        double v = s;
        switch (op) {
        case SettingsEffectCompose::Over:
            v = s;
            break;
        case SettingsEffectCompose::Multiply:
            v = b * s;
            break;
        case SettingsEffectCompose::Screen:
            v = 1 - (1 - b) * (1 - s);
            break;
        case SettingsEffectCompose::Overlay:
            v = b < 0.5 ? 2 * b * s : 1 - 2 * (1 - b) * (1 - s);
            break;
        case SettingsEffectCompose::ColorDodge:
            v = s >= 1 ? (b > 0 ? 1 : 0) : std::min(1.0, b / (1 - s));
            break;
        case SettingsEffectCompose::ColorBurn:
            v = s <= 0 ? (b < 1 ? 0 : 1) : 1 - std::min(1.0, (1 - b) / s);
            break;
        case SettingsEffectCompose::Darken:
            v = std::min(b, s);
            break;
        case SettingsEffectCompose::Lighten:
            v = std::max(b, s);
            break;
        case SettingsEffectCompose::SoftLight:
            v = (1 - 2 * s) * b * b + 2 * s * b;
            break;
        }
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255), 0L, 255L));
    }
};

} // namespace

void RegisterArtisticLayerEffects(IEffectRegistrar& registrar)
{
    registrar.RegisterOneInput(&SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT, &MakeLayerEffect<Remapping>,
                               nullptr);
    registrar.RegisterOneInput(&SettingsEffectVideoGenerator::CLASS_ID, ImplNames::DEFAULT,
                               &MakeLayerEffect<ShapeGenerator>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectCharcoal::CLASS_ID, ImplNames::DEFAULT, &MakeLayerEffect<Charcoal>,
                               nullptr);
    registrar.RegisterTwoInput(&SettingsEffectCompose::CLASS_ID, ImplNames::DEFAULT,
                               &MakeLayerEffect<Compose, ITwoInputEffectVideo>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK,
                               &MakeLayerEffect<OilPainter>, nullptr);
}

} // namespace Kelvor::Proc
