#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_SHADE".
class SettingsEffectShade : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectShade();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectShade() override = default;
    Settings* Clone() const override { return new SettingsEffectShade(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectShade const&>(other); }
    bool operator==(SettingsEffectShade const& other) const;
    bool operator!=(SettingsEffectShade const& other) const { return !(*this == other); }

    bool flag = false;
    double value1 = 0;
    double value2 = 0;
};

} // namespace Kelvor::Proc
