#pragma once

#include <cstdint>

namespace Kelvor::Conf {

// The size of a frame and the pixel aspect ratio it is shown with.
struct FrameInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t aspectNumerator = 1;
    std::uint32_t aspectDenominator = 1;
};

inline bool operator==(FrameInfo const& a, FrameInfo const& b)
{
    return a.width == b.width && a.height == b.height && a.aspectNumerator == b.aspectNumerator &&
           a.aspectDenominator == b.aspectDenominator;
}

} // namespace Kelvor::Conf
