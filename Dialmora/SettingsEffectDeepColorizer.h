#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DEEP_COLORIZER".
class SettingsEffectDeepColorizer : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepColorizer();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectDeepColorizer() override = default;
    Settings* Clone() const override { return new SettingsEffectDeepColorizer(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectDeepColorizer const&>(other); }
    bool operator==(SettingsEffectDeepColorizer const& other) const;
    bool operator!=(SettingsEffectDeepColorizer const& other) const { return !(*this == other); }

};

} // namespace Kelvor::Proc
