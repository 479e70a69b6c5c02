#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_ACID".
class SettingsEffectAcid : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectAcid();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectAcid() override = default;
    Settings* Clone() const override { return new SettingsEffectAcid(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectAcid const&>(other); }
    bool operator==(SettingsEffectAcid const& other) const;
    bool operator!=(SettingsEffectAcid const& other) const { return !(*this == other); }

    int value1 = 0;
    double value2 = 0.5;
};

} // namespace Kelvor::Proc
