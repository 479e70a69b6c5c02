#pragma once

// The small helpers the layer effects share: a plane seen as an OpenCV matrix over its own bytes, a pixel
// format's description, a value rounded into a byte, a walk over the colour bytes of a packed plane.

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

// Calls visit(byte, y, x, c) for every byte c of every pixel (x, y) of a packed matrix but the alpha byte
// (none when alphaByte is negative), row by row.
template <class Visit>
void ForEachColourByte(cv::Mat& target, int alphaByte, Visit visit)
{
    int const channels = target.channels();
    for (int y = 0; y < target.rows; ++y) {
        auto* row = target.ptr<std::uint8_t>(y);
        for (int x = 0; x < target.cols; ++x)
            for (int c = 0; c < channels; ++c)
                if (c != alphaByte)
                    visit(row[x * channels + c], y, x, c);
    }
}

} // namespace Kelvor::Proc::PlaneMat
