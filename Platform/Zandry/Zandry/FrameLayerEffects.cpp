#include "Zandry/FrameLayerEffects.h"
#include "Zandry/PlaneMat.h"

#include "Zandry/LayerEffect.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsEffectNoiseVideo.h"
#include "Zandry/SettingsEffectPad.h"
#include "Zandry/SettingsEffectRotate.h"
#include "Zandry/SettingsEffectSmartBlur.h"

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Kelvor::Proc {
namespace {

using PlaneMat::Describe;
using PlaneMat::Wrap;

// The byte of plane `index` of a pixel of the colour in a planar format, as the conversion into that format writes
// it (the alpha plane takes the colour's alpha).
std::uint8_t PlanarByte(PixFmtDescription const& d, std::size_t index, Color const& c)
{
    Conf::FrameInfo info;
    info.width = 1;
    info.height = 1;
    auto const& frames = *IFactoryDataVideo::Default();
    auto pixel = frames.CreateFrame(d.hasAlpha ? PIX_FMT_RGBA : PIX_FMT_RGB24, info);
    std::uint8_t const bytes[4] = {c.r, c.g, c.b, c.a};
    std::copy_n(bytes, d.hasAlpha ? 4 : 3, pixel->GetPlane(0).data);
    auto const converted = ConvertPixelFormat(SP<IDataVideo const>(pixel), d.format, Color::Black(), frames);
    return SP<IDataVideo const>(converted)->GetPlane(index).data[0];
}

// The fill value of plane `index` for a colour: packed bytes in the format's order, the colour's YUV bytes for planar
// frames, luma for one-byte frames.
cv::Scalar FillValue(PixFmtDescription const& d, std::size_t index, Color const& c)
{
    if (d.isPlanarYuv)
        return cv::Scalar::all(PlanarByte(d, index, c));
    double const y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    if (d.red < 0)
        return cv::Scalar::all(y);
    cv::Scalar value = cv::Scalar::all(0);
    value[d.red] = c.r;
    value[d.green] = c.g;
    value[d.blue] = c.b;
    if (d.alpha >= 0)
        value[d.alpha] = c.a;
    return value;
}

// The pad: a new frame with the given margins around the old one, filled with the colour (mode 0), the edge
// pixels repeated (mode 1) or the frame mirrored about its edge pixels (mode 2). Margins on subsampled chroma
// planes shrink with the planes.
class Pad final : public FrameEffect<SettingsEffectPad> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& b = m_settings.borders;
        if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0)
            VELMORA_THROW(ProcException, "The pad takes no negative margin");
        if (b.left + b.right + b.top + b.bottom == 0)
            return;
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.hasPalette)
            VELMORA_THROW(ProcException, std::string("The pad does not pad frames in ") + d.name);
        auto info = frame->GetFrameInfo();
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(ProcException, "The pad needs a frame of at least one pixel");
        if (d.isPlanarYuv &&
            ((b.left | b.right) & ((1 << d.log2ChromaW) - 1) || (b.top | b.bottom) & ((1 << d.log2ChromaH) - 1)))
            VELMORA_THROW(ProcException, "Margins of a subsampled frame must be multiples of its chroma block");
        info.width += static_cast<std::uint32_t>(b.left + b.right);
        info.height += static_cast<std::uint32_t>(b.top + b.bottom);
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), info);
        int const border = m_settings.mode == SettingsEffectPad::Constant    ? cv::BORDER_CONSTANT
                           : m_settings.mode == SettingsEffectPad::Replicate ? cv::BORDER_REPLICATE
                                                                             : cv::BORDER_REFLECT_101;
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i) {
            bool const chroma = d.isPlanarYuv && (i == 1 || i == 2);
            int const sx = chroma ? d.log2ChromaW : 0;
            int const sy = chroma ? d.log2ChromaH : 0;
            cv::Mat const source = Wrap(frame->GetPlane(i));
            cv::Mat target = Wrap(result->GetPlane(i));
            cv::Mat padded;
            cv::copyMakeBorder(source, padded, b.top >> sy, b.bottom >> sy, b.left >> sx, b.right >> sx, border,
                               FillValue(d, i, m_settings.color));
            padded(cv::Rect(0, 0, target.cols, target.rows)).copyTo(target);
        }
        frame = result;
    }
};

// The smart blur: an edge-keeping (bilateral) blur of spatial sigma `radius` pixels that spares edges whose
// step exceeds about `threshold`; without a threshold it blurs across every edge. It always writes a new frame, so a frame it shares with its caller is
// never changed in place.
class SmartBlur final : public FrameEffect<SettingsEffectSmartBlur> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.hasPalette)
            VELMORA_THROW(ProcException, std::string("The smart blur does not blur frames in ") + d.name);
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), frame->GetFrameInfo());
        double const radius = std::max(m_settings.radius, 0.0);
        double const colour = m_settings.threshold > 0 ? m_settings.threshold : 1e4;
        int const diameter = std::min(2 * static_cast<int>(std::ceil(radius)) + 1, 15);
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i) {
            cv::Mat const source = Wrap(frame->GetPlane(i));
            cv::Mat target = Wrap(result->GetPlane(i));
            if (radius <= 0 || source.empty()) {
                source.copyTo(target);
                continue;
            }
            Blur(source, target, diameter, colour, radius, d.alpha);
        }
        frame = result;
    }

    // Bilateral blur of one plane; a four-byte plane keeps its alpha byte.
    static void Blur(cv::Mat const& source, cv::Mat& target, int diameter, double colour, double radius, int alpha)
    {
        if (source.channels() != 4) {
            cv::bilateralFilter(source, target, diameter, colour, radius);
            return;
        }
        int const a = alpha >= 0 ? alpha : 3;
        std::vector<cv::Mat> channels;
        cv::split(source, channels);
        std::vector<cv::Mat> colours;
        for (int c = 0; c < 4; ++c)
            if (c != a)
                colours.push_back(channels[static_cast<std::size_t>(c)]);
        cv::Mat packed, blurred;
        cv::merge(colours, packed);
        cv::bilateralFilter(packed, blurred, diameter, colour, radius);
        cv::split(blurred, colours);
        for (int c = 0, k = 0; c < 4; ++c)
            if (c != a)
                channels[static_cast<std::size_t>(c)] = colours[static_cast<std::size_t>(k++)];
        cv::merge(channels, target);
    }
};

// The noise: every byte of a packed frame moves by a normal deviate of standard deviation `amount`, drawn by
// cv::randn and saturated to 0..255. Uniform moves the colour bytes of a pixel alike (grey noise), Gaussian draws
// one deviate per byte. An alpha byte keeps its value; an amount of 0 or below leaves the frame.
class Noise final : public FrameEffect<SettingsEffectNoiseVideo> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (m_settings.amount <= 0)
            return;
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.isPlanarYuv || d.hasPalette)
            VELMORA_THROW(ProcException, std::string("The noise does not take frames in ") + d.name);
        if (m_settings.method != SettingsEffectNoiseVideo::Uniform &&
            m_settings.method != SettingsEffectNoiseVideo::Gaussian)
            VELMORA_THROW(ProcException, "The noise knows no method " + std::to_string(int(m_settings.method)));
        auto result = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneDeep);
        cv::Mat target = Wrap(result->GetPlane(0));
        if (target.empty()) {
            frame = result;
            return;
        }
        int const channels = target.channels();
        bool const perByte = m_settings.method == SettingsEffectNoiseVideo::Gaussian;
        cv::Mat deviates(target.rows, target.cols, CV_32FC(perByte ? channels : 1));
        cv::randn(deviates, cv::Scalar::all(0), cv::Scalar::all(m_settings.amount));
        for (int y = 0; y < target.rows; ++y) {
            auto* row = target.ptr<std::uint8_t>(y);
            auto const* noise = deviates.ptr<float>(y);
            for (int x = 0; x < target.cols; ++x)
                for (int c = 0; c < channels; ++c) {
                    if (c == d.alpha)
                        continue;
                    float const v = row[x * channels + c] + noise[perByte ? x * channels + c : x];
                    row[x * channels + c] = cv::saturate_cast<std::uint8_t>(v);
                }
        }
        frame = result;
    }
};

// The rotation about the frame's centre by `angle` degrees, counter-clockwise for positive angles as the
// picture is seen, into a frame of the same size whose uncovered corners take the fill colour. Interpolation
// 0 is nearest, 1 linear, 2 cubic; size mode 0 keeps the frame's size. It always writes a new frame.
class Rotate final : public FrameEffect<SettingsEffectRotate> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (m_settings.interpolation < 0 || m_settings.interpolation > 2)
            VELMORA_THROW(ProcException,
                          "The rotation knows no interpolation " + std::to_string(m_settings.interpolation));
        if (m_settings.sizeMode != 0)
            VELMORA_THROW(ProcException, "The rotation knows no size mode " + std::to_string(m_settings.sizeMode));
        if (!std::isfinite(m_settings.angle))
            VELMORA_THROW(ProcException, "The rotation needs a finite angle");
        auto const& d = Describe(frame->GetPixelFormat());
        if (d.hasPalette || (d.isPlanarYuv && d.log2ChromaW != d.log2ChromaH))
            VELMORA_THROW(ProcException, std::string("The rotation does not turn frames in ") + d.name);
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), frame->GetFrameInfo());
        for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount); ++i) {
            cv::Mat const source = Wrap(SP<IDataVideo const>(frame)->GetPlane(i));
            cv::Mat target = Wrap(result->GetPlane(i));
            if (source.empty())
                continue;
            cv::Point2f const centre((source.cols - 1) / 2.0f, (source.rows - 1) / 2.0f);
            cv::Mat const turn = cv::getRotationMatrix2D(centre, m_settings.angle, 1.0);
            cv::warpAffine(source, target, turn, target.size(), m_settings.interpolation, cv::BORDER_CONSTANT,
                           FillValue(d, i, m_settings.fillColor));
        }
        frame = result;
    }
};

} // namespace

void RegisterFrameLayerEffects(IEffectRegistrar& registrar)
{
    auto const& name = ImplNames::DEFAULT;
    registrar.RegisterOneInput(&SettingsEffectPad::CLASS_ID, name, &MakeLayerEffect<Pad>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectNoiseVideo::CLASS_ID, name, &MakeLayerEffect<Noise>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectSmartBlur::CLASS_ID, name, &MakeLayerEffect<SmartBlur>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectRotate::CLASS_ID, name, &MakeLayerEffect<Rotate>, nullptr);
}

} // namespace Kelvor::Proc
