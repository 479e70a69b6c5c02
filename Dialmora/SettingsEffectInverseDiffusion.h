#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_INVERSE_DIFFUSION".
class SettingsEffectInverseDiffusion : public SettingsBase<SettingsEffectInverseDiffusion, false> {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectInverseDiffusion(double strength_);

    bool operator==(SettingsEffectInverseDiffusion const& other) const;

    int mode = 0;
    double strength = 0;
    double value1 = 1.0;
    double value2 = 0;
    double value3 = 0;
};

} // namespace Kelvor::Proc
