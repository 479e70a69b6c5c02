/*
 * Selects how two images are composed, through an operator held as a single enum value that
 * defaults to Over.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_COMPOSE".
class SettingsEffectCompose : public SettingsBase<SettingsEffectCompose> {
public:
    static const std::string CLASS_ID;
    // The enum is unscoped, so its names are reached as SettingsEffectCompose::Multiply and
    // convert implicitly to int, here 1; renumbering changes what such integers mean.
    enum Operator : int {
        Over = 0,
        Multiply = 1,
        Screen = 2,
        Overlay = 3,
        ColorDodge = 4,
        ColorBurn = 5,
        Darken = 6,
        Lighten = 7,
        SoftLight = 8
    };

    SettingsEffectCompose();
    explicit SettingsEffectCompose(Operator composeOperator_);

    bool operator==(SettingsEffectCompose const& other) const;

    Operator composeOperator = Over;
};

} // namespace Kelvor::Proc
