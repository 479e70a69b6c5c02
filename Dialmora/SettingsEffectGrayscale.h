#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_GRAYSCALE".
class SettingsEffectGrayscale : public SettingsBase<SettingsEffectGrayscale> {
public:
    static const std::string CLASS_ID;
    enum Method : int { Average = 0, Luma = 1, Lightness = 2 };

    SettingsEffectGrayscale();
    explicit SettingsEffectGrayscale(Method method_);

    bool operator==(SettingsEffectGrayscale const& other) const;

    Method method = Luma;
};

} // namespace Kelvor::Proc
