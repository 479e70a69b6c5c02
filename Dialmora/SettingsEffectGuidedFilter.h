#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_GUIDED_FILTER".
class SettingsEffectGuidedFilter : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectGuidedFilter();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectGuidedFilter() override = default;
    Settings* Clone() const override { return new SettingsEffectGuidedFilter(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectGuidedFilter const&>(other); }
    bool operator==(SettingsEffectGuidedFilter const& other) const;
    bool operator!=(SettingsEffectGuidedFilter const& other) const { return !(*this == other); }

    int value1 = 0;
    int value2 = 0;
    double value3 = 0;
};

} // namespace Kelvor::Proc
