/*
 * Declares settings made of one integer, zero by default; the constructor taking it is explicit,
 * so a plain int never converts silently.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the midtone equaliser.
class SettingsEffectMidEqualizer : public SettingsBase<SettingsEffectMidEqualizer> {
public:
    static const std::string CLASS_ID;

    SettingsEffectMidEqualizer();
    explicit SettingsEffectMidEqualizer(int value_);

    bool operator==(SettingsEffectMidEqualizer const& other) const;

    int value = 0;
};

} // namespace Kelvor::Proc
