#include "BriskenUI/Engine/AsyncRequestManager/SourceQuality.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Fetchwell/JpegTraces.h"

#include <cmath>

namespace Kelvor::Brisken {
namespace {

// In the score's hundredths: per doubling of the quantisation step, per halving of the chroma samples,
// for a general-purpose encoder's file, for a re-save's trace, for a file without the camera's metadata
// (or with a camera thumbnail of other pixels).
constexpr double STEP_POINTS = 20;
constexpr double CHROMA_POINTS = 5;
constexpr double ENCODER_POINTS = 50;
constexpr double RESAVE_POINTS = 100;
constexpr double COPY_POINTS = 300;

} // namespace

double SourceQualityPoints(ioPath const& path, SP<Proc::IImageMetadata> const& metadata)
{
    // A crop's trace on a shifted grid is looked for where the file lacks the camera's metadata: a
    // camera's own file never carries a trace, and a crop loses the metadata or its thumbnail's picture.
    bool const camera = Util::HasCameraMetadata(metadata);
    auto const traces =
        Ambrel::JpegTraces::Read(path, camera ? Ambrel::JpegTraces::Grids::Own : Ambrel::JpegTraces::Grids::All);
    double points = STEP_POINTS * std::log2(traces.PrimaryStep()) - CHROMA_POINTS * std::log2(traces.chromaShare);
    if (traces.jfif || traces.webp)
        points += ENCODER_POINTS;
    // A re-save's trace and a file without the camera's metadata both tell a copy: the first only
    // counts where the second does not, or an exported photo that carries the trace of its first save
    // would pay for it where a coarser re-save of it, whose own steps hide the trace, does not. A lossy
    // WebP is always saved from another file's decoded pixels (no camera writes one), and its quantisers
    // hide the trace.
    bool const copy = !camera || traces.thumbnailDiffers;
    if (copy)
        points += COPY_POINTS;
    if ((traces.Resaved() && !copy) || traces.LossyWebp())
        points += RESAVE_POINTS;
    return points;
}

double QualityScore(Proc::IOneInputEffectVideo& quality, SP<Proc::IDataVideo>& frame, ioPath const& path,
                    SP<Proc::IImageMetadata> const& metadata, HeldStepRunner const& runHeld)
{
    quality.Process(frame);
    double const pixels =
        dynamic_cast<Proc::SettingsEffectImageQualityAssessment const&>(quality.GetSettingsBase()).score;
    double points = 0;
    auto const read = [&] { points = SourceQualityPoints(path, metadata); };
    if (runHeld)
        runHeld(read);
    else
        read();
    return pixels + points / 100;
}

} // namespace Kelvor::Brisken
