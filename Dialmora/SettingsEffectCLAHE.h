#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_CLAHE".
class SettingsEffectCLAHE : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectCLAHE();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectCLAHE() override = default;
    Settings* Clone() const override { return new SettingsEffectCLAHE(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectCLAHE const&>(other); }
    bool operator==(SettingsEffectCLAHE const& other) const;
    bool operator!=(SettingsEffectCLAHE const& other) const { return !(*this == other); }

    double value = 0;
};

} // namespace Kelvor::Proc
