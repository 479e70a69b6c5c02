#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DETAILS": the strength of the details enhancement.
class SettingsEffectDetailsEnhance : public SettingsBase<SettingsEffectDetailsEnhance> {
public:
    static const std::string CLASS_ID;

    SettingsEffectDetailsEnhance() = default;
    explicit SettingsEffectDetailsEnhance(int amount_) : amount(amount_) {}

    bool operator==(SettingsEffectDetailsEnhance const& other) const { return amount == other.amount; }
    bool IsEmpty() const { return amount == 0; }

    int amount = 0;
};

} // namespace Kelvor::Proc
