#pragma once

// The small helpers the layer effects share: a plane seen as an OpenCV matrix over its own bytes, a pixel
// format's description, a value rounded into a byte.

#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/Plane.h"
#include "Trivane/ProcException.h"
#include "Velmora/Exception.h"

#include <opencv2/core.hpp>

#include <cmath>
#include <cstdint>
#include <string>

namespace Kelvor::Proc::PlaneMat {

inline cv::Mat Wrap(PlaneConst const& plane)
{
    return cv::Mat(plane.rows, plane.Width(), CV_8UC(plane.bytesPerPixel), const_cast<std::uint8_t*>(plane.data),
                   static_cast<std::size_t>(plane.stride));
}

inline cv::Mat Wrap(Plane const& plane)
{
    return cv::Mat(plane.rows, plane.Width(), CV_8UC(plane.bytesPerPixel), plane.data,
                   static_cast<std::size_t>(plane.stride));
}

inline PixFmtDescription const& Describe(PixFmt format)
{
    auto const* d = PixFmtDescription::Find(format);
    if (!d)
        VELMORA_THROW(ProcException, "Unknown pixel format " + std::to_string(format));
    return *d;
}

inline std::uint8_t ClampRound(double value)
{
    double const r = std::round(value);
    return static_cast<std::uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
}

} // namespace Kelvor::Proc::PlaneMat
