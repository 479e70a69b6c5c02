#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_VIBRANCE".
class SettingsEffectVibrance : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectVibrance();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectVibrance() override = default;
    Settings* Clone() const override { return new SettingsEffectVibrance(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectVibrance const&>(other); }
    bool operator==(SettingsEffectVibrance const& other) const;
    bool operator!=(SettingsEffectVibrance const& other) const { return !(*this == other); }

    int value = 0;
};

} // namespace Kelvor::Proc
