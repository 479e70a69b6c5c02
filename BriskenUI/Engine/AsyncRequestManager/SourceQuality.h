#pragma once

#include "Trivane/IDataVideo.h"
#include "Trivane/IImageMetadata.h"
#include "Trivane/IOneInputEffectVideo.h"
#include "Velmora/ioPath.h"

#include <functional>

namespace Kelvor::Brisken {

// The part of a photo's quality score that its file answers to, in hundredths of the score (lower is
// better; see the README's "Models"): 20 for every doubling of the luma quantisation step the pixels went
// through, the first save's where a re-save still carries its trace; 5 for every halving of the chroma
// samples; 100 for a JPEG that carries that trace (saved from another JPEG's decoded pixels); 100 for a
// file without the camera's own EXIF (its make or model), which a copy made by an editor or a messenger
// loses, or whose EXIF thumbnail shows other pixels (an edit that kept the camera's EXIF). The camera's
// own shots of a scene pay alike, so their pixels rank them.
double SourceQualityPoints(ioPath const& path, SP<Proc::IImageMetadata> const& metadata);

// Runs a step that holds a share of the decode budget; the default runs it at once, on the caller's thread.
using HeldStepRunner = std::function<void(std::function<void()> const&)>;

// The quality score stored with a photo: the quality tool's score of its frame (the part the pixels
// answer to) plus the file's part, whose reading holds a share of the decode budget and is run by
// `runHeld`. Throws what the tool or the reading throws.
double QualityScore(Proc::IOneInputEffectVideo& quality, SP<Proc::IDataVideo>& frame, ioPath const& path,
                    SP<Proc::IImageMetadata> const& metadata, HeldStepRunner const& runHeld = {});

} // namespace Kelvor::Brisken
