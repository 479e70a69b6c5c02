/*
 * Declares a two-value settings type that passes itself to SettingsBase as template argument; a
 * new field must also enter operator==.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_ACID".
class SettingsEffectAcid : public SettingsBase<SettingsEffectAcid> {
public:
    static const std::string CLASS_ID;

    SettingsEffectAcid();

    bool operator==(SettingsEffectAcid const& other) const;

    int value1 = 0;
    double value2 = 0.5;
};

} // namespace Kelvor::Proc
