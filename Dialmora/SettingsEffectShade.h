/*
 * Declares the shade settings: a flag and two floating-point values, all off or zero by default,
 * with an equality that covers all three.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_SHADE".
class SettingsEffectShade : public SettingsBase<SettingsEffectShade> {
public:
    static const std::string CLASS_ID;

    SettingsEffectShade();

    bool operator==(SettingsEffectShade const& other) const;

    bool flag = false;
    double value1 = 0;
    double value2 = 0;
};

} // namespace Kelvor::Proc
