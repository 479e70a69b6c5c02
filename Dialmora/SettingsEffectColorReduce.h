#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_COLOR_REDUCE": the channel to neutralise (0 red, 1 green, 2 blue) and its
// dominance threshold.
class SettingsEffectColorReduce : public SettingsBase<SettingsEffectColorReduce> {
public:
    static const std::string CLASS_ID;

    SettingsEffectColorReduce();

    bool operator==(SettingsEffectColorReduce const& other) const;

    double threshold = 1.2;
    int channel = 0;
};

} // namespace Kelvor::Proc
