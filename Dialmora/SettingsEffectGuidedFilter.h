#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_GUIDED_FILTER".
class SettingsEffectGuidedFilter : public SettingsBase<SettingsEffectGuidedFilter> {
public:
    static const std::string CLASS_ID;

    SettingsEffectGuidedFilter();

    bool operator==(SettingsEffectGuidedFilter const& other) const;

    int value1 = 0;
    int value2 = 0;
    double value3 = 0;
};

} // namespace Kelvor::Proc
