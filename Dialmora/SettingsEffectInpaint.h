#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_INPAINT".
class SettingsEffectInpaint : public SettingsBase<SettingsEffectInpaint> {
public:
    static const std::string CLASS_ID;

    SettingsEffectInpaint();

    bool operator==(SettingsEffectInpaint const& other) const;

    double value1 = 0;
    int value2 = 11;
};

} // namespace Kelvor::Proc
