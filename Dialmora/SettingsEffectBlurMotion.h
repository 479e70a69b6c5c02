#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BLUR_MOTION".
class SettingsEffectBlurMotion : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlurMotion();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectBlurMotion() override = default;
    Settings* Clone() const override { return new SettingsEffectBlurMotion(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectBlurMotion const&>(other); }
    bool operator==(SettingsEffectBlurMotion const& other) const;
    bool operator!=(SettingsEffectBlurMotion const& other) const { return !(*this == other); }

    int value1 = 0;
    double value2 = 0;
    double value3 = 0;
};

} // namespace Kelvor::Proc
