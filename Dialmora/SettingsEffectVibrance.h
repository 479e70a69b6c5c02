/*
 * Declares the vibrance settings: one integer value, 0 by default, which alone decides whether two
 * of these objects are equal.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_VIBRANCE".
class SettingsEffectVibrance : public SettingsBase<SettingsEffectVibrance> {
public:
    static const std::string CLASS_ID;

    SettingsEffectVibrance();

    bool operator==(SettingsEffectVibrance const& other) const;

    int value = 0;
};

} // namespace Kelvor::Proc
