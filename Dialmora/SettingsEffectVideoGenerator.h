#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_VIDEO_GENERATOR".
class SettingsEffectVideoGenerator : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectVideoGenerator();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectVideoGenerator() override = default;
    Settings* Clone() const override { return new SettingsEffectVideoGenerator(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectVideoGenerator const&>(other); }
    bool operator==(SettingsEffectVideoGenerator const& other) const;
    bool operator!=(SettingsEffectVideoGenerator const& other) const { return !(*this == other); }

    int shape = 0;
    std::string string1{};
    std::string string2{};
};

} // namespace Kelvor::Proc
