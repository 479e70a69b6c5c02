#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FLOOD_FILL".
class SettingsEffectFloodFill : public SettingsBase<SettingsEffectFloodFill> {
public:
    static const std::string CLASS_ID;

    SettingsEffectFloodFill();

    bool operator==(SettingsEffectFloodFill const& other) const;

    Color color = Color::Black();
    int value1 = -1;
    int value2 = -1;
    int value3 = 0;
    int value4 = 0;
    int value5 = 4;
    bool flag = false;
};

} // namespace Kelvor::Proc
