#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DETAILS_EX".
class SettingsEffectDetailsEnhanceEx : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectDetailsEnhanceEx();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectDetailsEnhanceEx() override = default;
    Settings* Clone() const override { return new SettingsEffectDetailsEnhanceEx(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectDetailsEnhanceEx const&>(other); }
    bool operator==(SettingsEffectDetailsEnhanceEx const& other) const;
    bool operator!=(SettingsEffectDetailsEnhanceEx const& other) const { return !(*this == other); }

};

} // namespace Kelvor::Proc
