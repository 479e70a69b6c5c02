#pragma once

#include "Trivane/SettingsBase.h"

#include <array>
#include <string>

namespace Kelvor::Proc {

// Settings of the colour balance: cyan-red, magenta-green and yellow-blue shifts for shadows, midtones and highlights.
class SettingsEffectColorBalance : public SettingsBase<SettingsEffectColorBalance> {
public:
    static const std::string CLASS_ID;

    SettingsEffectColorBalance();

    bool operator==(SettingsEffectColorBalance const& other) const;

    std::array<int, 9> values = {};
};

} // namespace Kelvor::Proc
