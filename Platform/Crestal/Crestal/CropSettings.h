#pragma once

#include "Crestal/CropRegion.h"
#include "Crestal/EffectSettingsImpl.h"

namespace Kelvor::Crestal {

// A crop in a package of the photo core. The region is intersected with the image when applied; a
// region that leaves nothing is refused.
class CropSettings : public EffectSettingsImpl<CropRegion, CropSettings> {
public:
    using EffectSettingsImpl::EffectSettingsImpl;
};

} // namespace Kelvor::Crestal
