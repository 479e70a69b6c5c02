#pragma once

#include "Crestal/EffectSettingsImpl.h"
#include "Dialmora/SettingsEffectAutoEnhance.h"

namespace Kelvor::Crestal {

// An automatic enhancement in a package of the photo core.
class AutoEnhanceSettings : public EffectSettingsImpl<Proc::SettingsEffectAutoEnhance, AutoEnhanceSettings> {
public:
    using EffectSettingsImpl::EffectSettingsImpl;
};

} // namespace Kelvor::Crestal
