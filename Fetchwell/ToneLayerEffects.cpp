/*
 * Three effects recompute a frame's tones: contrast equalisation of the luma, a saturation change
 * that favours dull colours, and a two-colour toning by luma. Each puts a new frame in the
 * caller's pointer instead of writing into the pixels it was given. The two colour effects hand
 * their pixel loop to InFormat, which gives it packed RGB bytes and brings the result back to the
 * frame's format. The equalisation works directly on planar YUV and grey frames and takes the
 * others through YUV444P. The registration at the end also pulls in four further groups of
 * effects.
 */
#include "Fetchwell/ToneLayerEffects.h"
#include "Fetchwell/Equalisation.h"
#include "Zandry/PlaneMat.h"

#include "Fetchwell/ArtisticLayerEffects.h"
#include "Fetchwell/DrawingLayerEffects.h"
#include "Fetchwell/FaceLayerEffects.h"
#include "Fetchwell/SegmentationLayerEffects.h"

#include "Dialmora/SettingsEffectCLAHE.h"
#include "Dialmora/SettingsEffectSplitToning.h"
#include "Dialmora/SettingsEffectVibrance.h"
#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/DataVideoTools.h"
#include "Zandry/LayerEffect.h"
#include "Zandry/PixelConversion.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Kelvor::Proc {
namespace {

using PlaneMat::ClampRound;
using PlaneMat::Describe;
using PlaneMat::Wrap;

// Runs `work` on an independent copy of the frame in a format of its own kind: packed RGB frames as they
// are, other frames converted into `working` and back afterwards (a palette frame stays in `working`).
template <class Work>
SP<IDataVideo> InFormat(SP<IDataVideo> const& frame, IFactoryDataVideo const& frames, bool accepts, PixFmt working,
                        Work work)
{
    // The work writes in place, so it needs a deep clone: with a shared one the change would also
    // reach whoever else holds these pixels. The descriptor passed along is that of the buffer
    // handed over, not of the incoming frame.
    if (accepts) {
        auto copy = frame->Clone(IDataVideo::CloneDeep);
        work(*copy, Describe(copy->GetPixelFormat()));
        return copy;
    }
    auto const& source = Describe(frame->GetPixelFormat());
    auto converted = ConvertPixelFormat(SP<IDataVideo const>(frame), working, Color::Black(), frames);
    work(*converted, Describe(working));
    // A palette frame thus leaves with another pixel format than it came with: RGB24 after the
    // colour effects, YUV444P after the equalisation.
    if (source.hasPalette)
        return converted;
    return ConvertPixelFormat(SP<IDataVideo const>(converted), frame->GetPixelFormat(), Color::Black(), frames);
}

bool IsPackedRgb(PixFmtDescription const& d)
{
    // The pixel loops use the red, green and blue offsets as indexes from the start of a pixel, so
    // a format with a negative red offset has to be converted first.
    return !d.isPlanarYuv && !d.hasPalette && d.red >= 0;
}

// Contrast-limited adaptive equalisation of the luma, tiles of 8 x 8, `value` as the clip limit.
class Clahe final : public FrameEffect<SettingsEffectCLAHE> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& d = Describe(frame->GetPixelFormat());
        bool const luma = d.isPlanarYuv || d.format == PIX_FMT_GRAY8;
        if (luma && !d.hasPalette) {
            // The equalised luma goes straight into a new frame; the other planes are copied.
            SP<IDataVideo const> const source(frame);
            // The new frame starts unfilled, so each plane of the format has to be written below.
            // It is not a clone either, which is why attributes 0 and 1 are carried over by hand.
            auto result = m_frames->CreateFrameUnfilled(source->GetPixelFormat(), source->GetFrameInfo());
            result->SetAttribute(0, source->GetAttribute(0));
            result->SetAttribute(1, source->GetAttribute(1));
            for (std::size_t i = 1; i < source->GetPlaneCount(); ++i) {
                if (i < static_cast<std::size_t>(d.planeCount))
                    CopyPlane(source->GetPlane(i), result->GetPlane(i));
                else
                    result->SetExtraPlane(i, source->GetPlane(i));
            }
            cv::Mat const plane = Wrap(source->GetPlane(0));
            cv::Mat target = Wrap(result->GetPlane(0));
            if (!plane.empty())
                EqualiseContrastLimited(plane, target, m_settings.value);
            frame = result;
            return;
        }
        // Frames without a luma plane of their own, such as packed RGB, become YUV444P so that
        // plane 0 is the luma; the chroma planes stay as converted.
        frame = InFormat(frame, *m_frames, luma, PIX_FMT_YUV444P, [&](IDataVideo& work, PixFmtDescription const&) {
            cv::Mat plane = Wrap(work.GetPlane(0));
            if (plane.empty())
                return;
            cv::Mat equalised;
            EqualiseContrastLimited(plane, equalised, m_settings.value);
            // Copying the values writes into the frame's own memory. Assigning the matrix would
            // only point the local header elsewhere and leave the frame unequalised.
            equalised.copyTo(plane);
        });
    }
};

// Vibrance: raises (or lowers) the saturation of dull colours more than of vivid ones, by value percent.
class Vibrance final : public FrameEffect<SettingsEffectVibrance> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (m_settings.value == 0)
            return;
        double const amount = m_settings.value / 100.0;
        auto const& d = Describe(frame->GetPixelFormat());
        frame = InFormat(frame, *m_frames, IsPackedRgb(d), PIX_FMT_RGB24,
                         [&](IDataVideo& work, PixFmtDescription const& f) {
                             auto plane = work.GetPlane(0);
                             int const bpp = plane.bytesPerPixel;
                             for (int y = 0; y < plane.rows; ++y) {
                                 std::uint8_t* p = plane.data + y * plane.stride;
                                 for (int x = 0; x < plane.Width(); ++x, p += bpp) {
                                     int const r = p[f.red], g = p[f.green], b = p[f.blue];
                                     double const saturation = (std::max({r, g, b}) - std::min({r, g, b})) / 255.0;
                                     double const grey = 0.299 * r + 0.587 * g + 0.114 * b;
                                     // The gain falls to 1 as the channel spread reaches 255, so
                                     // vivid colours hardly move, and a grey pixel stays put
                                     // because its channels equal the grey. For value 50 and the
                                     // pixel 200, 100, 100, the saturation is 0.39, the grey 129.9
                                     // and the gain 1.30, which gives about 221, 91, 91. The grey
                                     // weights add up to 1, so the luma holds except for rounding
                                     // and clamping.
                                     double const gain = 1.0 + amount * (1.0 - saturation);
                                     p[f.red] = ClampRound(grey + (r - grey) * gain);
                                     p[f.green] = ClampRound(grey + (g - grey) * gain);
                                     p[f.blue] = ClampRound(grey + (b - grey) * gain);
                                 }
                             }
                         });
    }
};

// Split toning: every pixel takes the colour between color1 (black) and color2 (white) at its luma.
class SplitToning final : public FrameEffect<SettingsEffectSplitToning> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        std::uint8_t tone[256][3];
        Color const& a = m_settings.color1;
        Color const& b = m_settings.color2;
        // Blending once per luma level spares the pixel loop the arithmetic. The 127 rounds to the
        // nearest value, and the ends are exact: level 0 gives color1, level 255 gives color2.
        // Between red 0 and red 100, level 128 gives (12800 + 127) / 255 = 50.
        for (int i = 0; i < 256; ++i) {
            tone[i][0] = static_cast<std::uint8_t>((a.r * (255 - i) + b.r * i + 127) / 255);
            tone[i][1] = static_cast<std::uint8_t>((a.g * (255 - i) + b.g * i + 127) / 255);
            tone[i][2] = static_cast<std::uint8_t>((a.b * (255 - i) + b.b * i + 127) / 255);
        }
        auto const& d = Describe(frame->GetPixelFormat());
        frame = InFormat(frame, *m_frames, IsPackedRgb(d), PIX_FMT_RGB24,
                         [&](IDataVideo& work, PixFmtDescription const& f) {
                             auto plane = work.GetPlane(0);
                             int const bpp = plane.bytesPerPixel;
                             for (int y = 0; y < plane.rows; ++y) {
                                 std::uint8_t* p = plane.data + y * plane.stride;
                                 for (int x = 0; x < plane.Width(); ++x, p += bpp) {
                                     // The luma must be taken before the three bytes are
                                     // overwritten. The weights add up to 1000, so white gives
                                     // (255000 + 500) / 1000 = 255 and the index stays inside the
                                     // table.
                                     int const luma =
                                         (299 * p[f.red] + 587 * p[f.green] + 114 * p[f.blue] + 500) / 1000;
                                     p[f.red] = tone[luma][0];
                                     p[f.green] = tone[luma][1];
                                     p[f.blue] = tone[luma][2];
                                 }
                             }
                         });
    }
};

} // namespace

// One call here also registers the artistic, face, drawing and segmentation effects, so a caller
// that registers those groups itself would do it twice.
void RegisterToneLayerEffects(IEffectRegistrar& registrar)
{
    registrar.RegisterOneInput(&SettingsEffectCLAHE::CLASS_ID, ImplNames::DEFAULT, &MakeLayerEffect<Clahe>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectVibrance::CLASS_ID, ImplNames::DEFAULT, &MakeLayerEffect<Vibrance>,
                               nullptr);
    registrar.RegisterOneInput(&SettingsEffectSplitToning::CLASS_ID, ImplNames::DEFAULT, &MakeLayerEffect<SplitToning>,
                               nullptr);
    RegisterArtisticLayerEffects(registrar);
    RegisterFaceLayerEffects(registrar);
    RegisterDrawingLayerEffects(registrar);
    RegisterSegmentationLayerEffects(registrar);
}

} // namespace Kelvor::Proc
