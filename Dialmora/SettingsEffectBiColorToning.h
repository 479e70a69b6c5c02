#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BI_COLOR_TONING": the two toning colours. Compared by operator== only.
class SettingsEffectBiColorToning : public SettingsBase<SettingsEffectBiColorToning, false> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBiColorToning() = default;

    bool operator==(SettingsEffectBiColorToning const& other) const;

    Color color1 = Color::Black();
    Color color2 = Color::White();
};

} // namespace Kelvor::Proc
