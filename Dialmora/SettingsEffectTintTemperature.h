#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the tint and temperature shift, in 8-bit levels: green for the tint, red against blue for the temperature.
class SettingsEffectTintTemperature : public SettingsBase<SettingsEffectTintTemperature> {
public:
    static const std::string CLASS_ID;

    SettingsEffectTintTemperature();

    bool operator==(SettingsEffectTintTemperature const& other) const;
    bool IsEmpty() const { return tint == 0 && temperature == 0; }

    int tint = 0;
    int temperature = 0;
};

} // namespace Kelvor::Proc
