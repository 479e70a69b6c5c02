/*
 * Carries the one double that configures the CLAHE effect, zero by default and compared with a
 * tolerance in operator==.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_CLAHE".
class SettingsEffectCLAHE : public SettingsBase<SettingsEffectCLAHE> {
public:
    static const std::string CLASS_ID;

    SettingsEffectCLAHE();

    bool operator==(SettingsEffectCLAHE const& other) const;

    double value = 0;
};

} // namespace Kelvor::Proc
