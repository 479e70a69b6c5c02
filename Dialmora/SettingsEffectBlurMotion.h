/*
 * Holds one integer and two doubles for the motion blur, all starting at zero; a field added here
 * must also join operator==, or changes to it go unnoticed.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BLUR_MOTION".
class SettingsEffectBlurMotion : public SettingsBase<SettingsEffectBlurMotion> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlurMotion();

    bool operator==(SettingsEffectBlurMotion const& other) const;

    int value1 = 0;
    double value2 = 0;
    double value3 = 0;
};

} // namespace Kelvor::Proc
