#pragma once

#include "Crestal/EffectSettingsImpl.h"

#include "Zandry/SettingsResizer.h"

#include <cstdint>

namespace Kelvor::Crestal {

// A resize in a package of the photo core: the resizer's target size, with the unit and resolution
// in which the user asked for it.
class ResizeSettings : public EffectSettingsImpl<Proc::SettingsResizer, ResizeSettings> {
public:
    enum SizeUOM : std::int32_t {
        UOM_PIXELS = 0,
        UOM_PERCENT = 1,
        UOM_CM = 2,
        UOM_INCHES = 3,
    };

    using EffectSettingsImpl::EffectSettingsImpl;

    double resolution = -1.0;
    SizeUOM unit = UOM_PIXELS;
};

} // namespace Kelvor::Crestal
