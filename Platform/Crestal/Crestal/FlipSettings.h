#pragma once

#include "Crestal/EffectSettingsImpl.h"

#include "Zandry/SettingsEffectFlip.h"

namespace Kelvor::Crestal {

// A flip in a package of the photo core.
class FlipSettings : public EffectSettingsImpl<Proc::SettingsEffectFlip, FlipSettings> {
public:
    using EffectSettingsImpl::EffectSettingsImpl;
};

} // namespace Kelvor::Crestal
