#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_AUTO_ENHANCE": the percentage of the enhanced picture in the result.
class SettingsEffectAutoEnhance : public SettingsBase<SettingsEffectAutoEnhance> {
public:
    static const std::string CLASS_ID;

    SettingsEffectAutoEnhance() = default;
    explicit SettingsEffectAutoEnhance(double strength_) : strength(strength_) {}

    bool operator==(SettingsEffectAutoEnhance const& other) const { return Near(strength, other.strength); }

    double strength = 100.0;
};

} // namespace Kelvor::Proc
