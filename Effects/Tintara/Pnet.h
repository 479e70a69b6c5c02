#pragma once

#include "Fenwarp/FrameInfo.h"

// Sizes of the face detector's proposal stage.
namespace Kelvor::Proc::Pnet {

// The frame info of a valid convolution's output: (width - kernel) / stride + 1 across and down, in
// unsigned 32-bit arithmetic; the other fields copied. A stride below 1 is std::invalid_argument.
__attribute__((visibility("default"))) Conf::FrameInfo CalculateSize(Conf::FrameInfo const& info, int kernel,
                                                                     int stride);

// The size of the proposal network's output grid for an input of that size: ((side - 4) >> 1) - 3.
__attribute__((visibility("default"))) Conf::FrameInfo CalculatePNetFrameInfo(Conf::FrameInfo const& info);

} // namespace Kelvor::Proc::Pnet
