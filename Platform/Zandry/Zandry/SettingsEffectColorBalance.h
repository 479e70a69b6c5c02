#pragma once

#include "Trivane/SettingsBase.h"

#include <array>
#include <string>

namespace Kelvor::Proc {

// Settings of the colour balance, nine integers in this order: a brightness shift of every channel and shifts of
// red, green and blue (each in percent of the full range); a midtone lift of every channel and midtone lifts of red,
// green and blue (percent: levels follow the power 100 / (100 + lift)); the amount of the correction in percent
// (0 leaves the frame as it is, 100 applies it fully).
class SettingsEffectColorBalance : public SettingsBase<SettingsEffectColorBalance> {
public:
    static const std::string CLASS_ID;

    SettingsEffectColorBalance();

    bool operator==(SettingsEffectColorBalance const& other) const;

    std::array<int, 9> values = {};
};

} // namespace Kelvor::Proc
