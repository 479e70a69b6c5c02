/*
 * Adds margins to video frames through OpenCV and registers that effect under the default
 * implementation name. The registrar receives a creator function, which builds the effect on the
 * given frame factory. Work checks the margins and format, creates a larger frame, pads plane by
 * plane and then swaps the new frame in for the caller's.
 */
#include "Zandry/TilingLayerEffects.h"

#include "Zandry/OneInputEffect.h"
#include "Zandry/SettingsEffectPad.h"

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace Kelvor::Proc {
namespace {

// The matrix is a view of the plane's own memory: writing to it writes the frame, and it must not
// outlive that memory. The stride is passed because rows may be longer than their pixels.
cv::Mat Wrap(Plane const& plane)
{
    return cv::Mat(plane.rows, plane.Width(), CV_8UC(plane.bytesPerPixel), plane.data,
                   static_cast<std::size_t>(plane.stride));
}

PixFmtDescription const& Describe(PixFmt format)
{
    auto const* d = PixFmtDescription::Find(format);
    if (!d)
        VELMORA_THROW(ProcException, "Unknown pixel format " + std::to_string(format));
    return *d;
}

// The fill value of plane `index` for a colour: packed bytes in the format's order, BT.601 YUV for planar
// frames, luma for one-byte frames.
cv::Scalar FillValue(PixFmtDescription const& d, std::size_t index, Color const& c)
{
    double const y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    if (d.isPlanarYuv) {
        std::array<double, 4> const planes{y, 128 + (c.b - y) * 0.564, 128 + (c.r - y) * 0.713, double(c.a)};
        return cv::Scalar::all(std::clamp(planes[index], 0.0, 255.0));
    }
    if (d.red < 0)
        return cv::Scalar::all(y);
    // The descriptor's channel numbers are byte positions within a pixel, so with red at 2 and
    // blue at 0 the colour (1, 2, 3) becomes 3, 2, 1. A byte that no channel claims stays 0.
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
class Pad final : public OneInputEffect<SettingsEffectPad> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        if (!frame)
            return;
        auto const& b = m_settings.borders;
        // This must precede the sum below, where margins of -2 and 2 would cancel and pass for no
        // padding.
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
        // The OR tests both opposite margins at once: with log2ChromaW 1 the mask is 1, so 2 and 4
        // pass but 2 and 3 do not. The shifts in the loop therefore lose nothing.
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
            // Only planes 1 and 2 are subsampled; luma and a fourth, alpha plane take the full
            // margins.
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
        // Replaced only once every plane is filled, so an exception earlier leaves the caller's
        // frame as it was.
        frame = result;
    }
};

template <class T, class Kind>
SP<Kind> Make(SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames)
{
    return SP<Kind>(new T(frames));
}

} // namespace

void RegisterTilingLayerEffects(IEffectRegistrar& registrar)
{
    auto const& name = ImplNames::DEFAULT;
    registrar.RegisterOneInput(&SettingsEffectPad::CLASS_ID, name, &Make<Pad, IOneInputEffectVideo>, nullptr);
}

} // namespace Kelvor::Proc
