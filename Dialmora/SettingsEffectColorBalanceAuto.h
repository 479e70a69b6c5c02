#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_COLOR_BALANCE_AUTO": automatic colour and tone stretches and a brightness step.
class SettingsEffectColorBalanceAuto : public SettingsBase<SettingsEffectColorBalanceAuto> {
public:
    static const std::string CLASS_ID;

    SettingsEffectColorBalanceAuto();

    bool operator==(SettingsEffectColorBalanceAuto const& other) const;
    bool IsEmpty() const { return !autoColor && !autoTone && brightness == 0; }

    bool autoColor = false;
    bool autoTone = false;
    int brightness = 0;
};

} // namespace Kelvor::Proc
