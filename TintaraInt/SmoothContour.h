#pragma once

#include "Fenwarp/FrameInfo.h"
#include "Velmora/Geometry.h"

#include <vector>

#if defined(TINTARAINT_LIBRARY)
#define TINTARAINT_EXPORT __attribute__((visibility("default")))
#else
#define TINTARAINT_EXPORT
#endif

namespace Kelvor::Proc {

// Smooths the outline of a region: resamples it to evenly spaced points, convolves them with a Gaussian
// (wider for a larger strength) and rounds back to pixels, dropping points that lie on a line with their
// neighbours. Where the outline touches the frame's border it is cut there and each stretch is smoothed on
// its own. Strength 0 returns the outline unchanged; a strength of -9 or below -10 has no kernel and
// throws std::length_error.
TINTARAINT_EXPORT std::vector<Geometry::Point<int>> SmoothContour(std::vector<Geometry::Point<int>> const& contour,
                                                                  Conf::FrameInfo const& frame, int strength,
                                                                  bool closed);

} // namespace Kelvor::Proc
