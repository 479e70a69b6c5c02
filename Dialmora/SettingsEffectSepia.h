/*
 * Declares the sepia settings: one floating-point value, 0 by default, with an equality that
 * accepts differences within a tolerance.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_SEPIA".
class SettingsEffectSepia : public SettingsBase<SettingsEffectSepia> {
public:
    static const std::string CLASS_ID;

    SettingsEffectSepia();

    bool operator==(SettingsEffectSepia const& other) const;

    double value = 0;
};

} // namespace Kelvor::Proc
