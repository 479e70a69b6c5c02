#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Crestal {

// The rectangle of the current image that a crop keeps, in pixels.
class CropRegion : public Proc::SettingsBase<CropRegion> {
public:
    static const std::string CLASS_ID;

    CropRegion() = default;
    CropRegion(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}

    bool operator==(CropRegion const& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace Kelvor::Crestal
