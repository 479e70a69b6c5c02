#pragma once

#include "Crestal/EffectSettingsImpl.h"
#include "Dialmora/SettingsEffectDeepAligner.h"

namespace Kelvor::Crestal {

// A horizon alignment in a package of the photo core.
class DeepAlignerSettings : public EffectSettingsImpl<Proc::SettingsEffectDeepAligner, DeepAlignerSettings> {
public:
    using EffectSettingsImpl::EffectSettingsImpl;
};

} // namespace Kelvor::Crestal
