#pragma once

#include "Crestal/ResizeSettings.h"

#include <utility>

namespace Kelvor::Brisken::BriskenResize {

// The resize dialog's answer: each side as (set, whole number in the unit).
struct ResizeParam {
    ResizeParam(std::pair<bool, unsigned int> const& width, std::pair<bool, unsigned int> const& height,
                Crestal::ResizeSettings::SizeUOM unit, bool keepRatio, bool keepOrientation)
        : width(width), height(height), unit(unit), keepRatio(keepRatio), keepOrientation(keepOrientation)
    {}

    std::pair<bool, unsigned int> width;
    std::pair<bool, unsigned int> height;
    Crestal::ResizeSettings::SizeUOM unit;
    double resolution = 300.0;
    bool keepRatio;
    bool keepOrientation;
};

} // namespace Kelvor::Brisken::BriskenResize
