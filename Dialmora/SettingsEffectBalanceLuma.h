#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BALANCE_LUMA": shadow and highlight lifts, a luma gain and automatic levels.
class SettingsEffectBalanceLuma : public SettingsBase<SettingsEffectBalanceLuma> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBalanceLuma();
    ~SettingsEffectBalanceLuma() override;

    bool operator==(SettingsEffectBalanceLuma const& other) const;
    bool IsEmpty() const { return shadows == 0 && highlights == 0 && brightness == 0 && !autoLevels; }

    int shadows = 0;
    int highlights = 0;
    int brightness = 0;
    bool autoLevels = false;
};

} // namespace Kelvor::Proc
