/*
 * Scales a frame to the size held in the settings and puts the new frame in place of the old one.
 * Work checks the input, picks one interpolation for the whole frame, and sends each plane through
 * Resize, which leaves area averaging to Shrink and passes other modes straight to OpenCV. The
 * format's own planes are written directly into the new frame, while extra planes are scaled apart
 * and attached afterwards.
 */
#include "Zandry/Resizer.h"

#include "Zandry/OneInputEffect.h"
#include "Zandry/SettingsResizer.h"

#include "Fenwarp/PixFmtDescription.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Kelvor::Proc {
namespace {

// OpenCV's area average runs several times faster for a whole-number factor, so a shrink by four or
// more first averages whole blocks of the middle of the plane (the few rows and columns that do not
// fill a block at its edges are left out), then shrinks the rest of the way by area.
void Shrink(cv::Mat const& from, cv::Mat& to, cv::Size const& size)
{
    // Half the whole-number factor goes to the blocks, leaving a factor of about two or more for
    // the second pass: 1003 columns to 100 give 10 / 2 = 5. Both axes need a factor of at least
    // four, else one plain pass does it.
    int const blockX = from.cols / size.width / 2;
    int const blockY = from.rows / size.height / 2;
    if (blockX < 2 || blockY < 2) {
        cv::resize(from, to, size, 0, 0, cv::INTER_AREA);
        return;
    }
    // With 1003 columns and blocks of 5, 1000 are kept from column 1 on and become 200 block
    // averages.
    int const width = from.cols - from.cols % blockX;
    int const height = from.rows - from.rows % blockY;
    cv::Mat const middle = from(cv::Rect((from.cols - width) / 2, (from.rows - height) / 2, width, height));
    cv::Mat blocks;
    cv::resize(middle, blocks, cv::Size(width / blockX, height / blockY), 0, 0, cv::INTER_AREA);
    cv::resize(blocks, to, size, 0, 0, cv::INTER_AREA);
}

void Resize(cv::Mat const& from, cv::Mat& to, cv::Size const& size, int interpolation)
{
    if (interpolation == cv::INTER_AREA)
        Shrink(from, to, size);
    else
        cv::resize(from, to, size, 0, 0, interpolation);
}

class Resizer final : public OneInputEffect<SettingsResizer> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        if (!frame)
            return;
        if (m_settings.width <= 0 || m_settings.height <= 0)
            VELMORA_THROW(ProcException, "A resize needs a target size above zero");
        // Mixing palette indices would give unrelated colours, so palette formats are refused in
        // every mode, nearest included.
        auto const* d = PixFmtDescription::Find(frame->GetPixelFormat());
        if (!d || d->hasPalette)
            VELMORA_THROW(ProcException,
                          std::string("A resize of a frame in ") + (d ? d->name : "?") + " is not supported");
        auto info = frame->GetFrameInfo();
        // An equal size counts as shrinking; growing along either axis selects bilinear unless
        // nearest is set.
        bool const shrinks = static_cast<std::uint32_t>(m_settings.width) <= info.width &&
                             static_cast<std::uint32_t>(m_settings.height) <= info.height;
        info.width = static_cast<std::uint32_t>(m_settings.width);
        info.height = static_cast<std::uint32_t>(m_settings.height);
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), info);
        SP<IDataVideo const> source(frame);
        cv::Size const size(m_settings.width, m_settings.height);
        int const interpolation = m_settings.mode == SettingsResizer::NEAREST ? cv::INTER_NEAREST
                                  : shrinks                                   ? cv::INTER_AREA
                                                                              : cv::INTER_LINEAR;
        for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
            auto const in = source->GetPlane(i);
            cv::Mat const from(in.rows, in.Width(), CV_8UC(in.bytesPerPixel), const_cast<std::uint8_t*>(in.data),
                               static_cast<std::size_t>(in.stride));
            // Planes past the format's own count take the full target size.
            if (i >= static_cast<std::size_t>(d->planeCount)) {
                cv::Mat scaled;
                Resize(from, scaled, size, interpolation);
                result->SetExtraPlane(i, PlaneConst{scaled.data, static_cast<std::ptrdiff_t>(scaled.step),
                                                    scaled.cols * static_cast<int>(scaled.elemSize()), scaled.rows,
                                                    static_cast<int>(scaled.elemSize())});
                continue;
            }
            // Subsampled chroma planes go to the chroma size of the new frame.
            auto const out = result->GetPlane(i);
            // This header has the size and type cv::resize asks for, so it writes into the frame's
            // memory instead of allocating.
            cv::Mat to(out.rows, out.Width(), CV_8UC(out.bytesPerPixel), out.data,
                       static_cast<std::size_t>(out.stride));
            Resize(from, to, to.size(), interpolation);
        }
        // Replaced last, so an exception above leaves the caller's frame untouched.
        frame = result;
    }
};

} // namespace

SP<IOneInputEffectVideo> CreateResizer(SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames)
{
    return SP<IOneInputEffectVideo>(new Resizer(frames));
}

} // namespace Kelvor::Proc
