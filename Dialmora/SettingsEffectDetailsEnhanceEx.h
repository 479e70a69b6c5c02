/*
 * Declares parameterless settings, separate from the plain details settings, that have their own
 * CLASS_ID and no amount.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DETAILS_EX".
class SettingsEffectDetailsEnhanceEx : public SettingsBase<SettingsEffectDetailsEnhanceEx> {
public:
    static const std::string CLASS_ID;

    SettingsEffectDetailsEnhanceEx();

    bool operator==(SettingsEffectDetailsEnhanceEx const& other) const;
};

} // namespace Kelvor::Proc
