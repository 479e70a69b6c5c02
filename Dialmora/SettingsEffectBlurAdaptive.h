#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BLUR_ADAPTIVE".
class SettingsEffectBlurAdaptive : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlurAdaptive();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectBlurAdaptive() override = default;
    Settings* Clone() const override { return new SettingsEffectBlurAdaptive(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectBlurAdaptive const&>(other); }
    bool operator==(SettingsEffectBlurAdaptive const& other) const;
    bool operator!=(SettingsEffectBlurAdaptive const& other) const { return !(*this == other); }
    // True when either value lies within 1e-5 of zero.
    bool IsEmpty() const;

    double value1 = 3.0;
    double value2 = 1.0;
};

} // namespace Kelvor::Proc
