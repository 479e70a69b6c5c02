#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_GRAYSCALE".
class SettingsEffectGrayscale : public Settings {
public:
    static const std::string CLASS_ID;
    enum Method : int { Average = 0, Luma = 1, Lightness = 2 };

    SettingsEffectGrayscale();
    explicit SettingsEffectGrayscale(Method method_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectGrayscale() override = default;
    Settings* Clone() const override { return new SettingsEffectGrayscale(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectGrayscale const&>(other); }
    bool operator==(SettingsEffectGrayscale const& other) const;
    bool operator!=(SettingsEffectGrayscale const& other) const { return !(*this == other); }

    Method method = Luma;
};

} // namespace Kelvor::Proc
