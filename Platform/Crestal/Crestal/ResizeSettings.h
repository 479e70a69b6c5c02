#pragma once

#include <cstdint>

namespace Kelvor::Crestal {

// The resize settings of the photo core; here the units in which a target size is given.
struct ResizeSettings {
    enum SizeUOM : std::int32_t {
        UOM_PIXELS = 0,
        UOM_PERCENT = 1,
        UOM_CM = 2,
        UOM_INCHES = 3,
    };
};

} // namespace Kelvor::Crestal
