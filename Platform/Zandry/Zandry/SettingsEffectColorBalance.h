#pragma once

#include "Trivane/Settings.h"

#include <array>
#include <string>

namespace Kelvor::Proc {

// Settings of the colour balance: cyan-red, magenta-green and yellow-blue shifts for shadows, midtones and highlights.
class SettingsEffectColorBalance : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectColorBalance();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectColorBalance() override = default;
    Settings* Clone() const override { return new SettingsEffectColorBalance(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectColorBalance const&>(other); }
    bool operator==(SettingsEffectColorBalance const& other) const;
    bool operator!=(SettingsEffectColorBalance const& other) const { return !(*this == other); }

    std::array<int, 9> values = {};
};

} // namespace Kelvor::Proc
