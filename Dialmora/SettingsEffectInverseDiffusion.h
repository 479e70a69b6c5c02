#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_INVERSE_DIFFUSION".
class SettingsEffectInverseDiffusion : public Settings {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectInverseDiffusion(double strength_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectInverseDiffusion() override = default;
    Settings* Clone() const override { return new SettingsEffectInverseDiffusion(*this); }
    bool operator==(SettingsEffectInverseDiffusion const& other) const;
    bool operator!=(SettingsEffectInverseDiffusion const& other) const { return !(*this == other); }

    int mode = 0;
    double strength = 0;
    double value1 = 1.0;
    double value2 = 0;
    double value3 = 0;
};

} // namespace Kelvor::Proc
