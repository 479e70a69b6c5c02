#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_COMPOSE".
class SettingsEffectCompose : public Settings {
public:
    static const std::string CLASS_ID;
    enum Operator : int { Over = 0, Multiply = 1, Screen = 2, Overlay = 3, ColorDodge = 4, ColorBurn = 5 };

    SettingsEffectCompose();
    explicit SettingsEffectCompose(Operator composeOperator_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectCompose() override = default;
    Settings* Clone() const override { return new SettingsEffectCompose(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectCompose const&>(other); }
    bool operator==(SettingsEffectCompose const& other) const;
    bool operator!=(SettingsEffectCompose const& other) const { return !(*this == other); }

    Operator composeOperator = Over;
};

} // namespace Kelvor::Proc
