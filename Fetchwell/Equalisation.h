#pragma once

#include <opencv2/core.hpp>

namespace Kelvor::Proc {

// Contrast-limited adaptive histogram equalisation of a one-byte plane in tiles of 8 x 8, `clipLimit` as the
// clip limit; the bytes are those of cv::createCLAHE(clipLimit, {8, 8})->apply(src, dst). `dst` is made the size
// of `src` unless it is already; it may not share memory with `src`.
void EqualiseContrastLimited(cv::Mat const& src, cv::Mat& dst, double clipLimit);

} // namespace Kelvor::Proc
