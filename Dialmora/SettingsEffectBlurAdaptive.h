#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BLUR_ADAPTIVE".
class SettingsEffectBlurAdaptive : public SettingsBase<SettingsEffectBlurAdaptive> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlurAdaptive();

    bool operator==(SettingsEffectBlurAdaptive const& other) const;
    // True when either value lies within 1e-5 of zero.
    bool IsEmpty() const;

    double value1 = 3.0;
    double value2 = 1.0;
};

} // namespace Kelvor::Proc
