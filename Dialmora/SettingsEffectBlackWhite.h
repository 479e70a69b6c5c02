#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BLACK_WHITE": the luma threshold (a fraction of 256) and the two output colours.
class SettingsEffectBlackWhite : public SettingsBase<SettingsEffectBlackWhite> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlackWhite();

    bool operator==(SettingsEffectBlackWhite const& other) const;

    double threshold = 0.5;
    Color darkColor = Color::Black();
    Color lightColor = Color::White();
};

} // namespace Kelvor::Proc
