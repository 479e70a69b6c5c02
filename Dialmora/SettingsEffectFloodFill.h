#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FLOOD_FILL".
class SettingsEffectFloodFill : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectFloodFill();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectFloodFill() override = default;
    Settings* Clone() const override { return new SettingsEffectFloodFill(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectFloodFill const&>(other); }
    bool operator==(SettingsEffectFloodFill const& other) const;
    bool operator!=(SettingsEffectFloodFill const& other) const { return !(*this == other); }

    Color color = Color::Black();
    int value1 = -1;
    int value2 = -1;
    int value3 = 0;
    int value4 = 0;
    int value5 = 4;
    bool flag = false;
};

} // namespace Kelvor::Proc
