#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the tile cutter: the tile size, the overlap of neighbouring tiles and the padding.
class SettingsEffectCutter : public SettingsBase<SettingsEffectCutter> {
public:
    static const std::string CLASS_ID;

    SettingsEffectCutter();
    SettingsEffectCutter(int tileWidth_, int tileHeight_, int overlapX_, int overlapY_);

    bool operator==(SettingsEffectCutter const& other) const;
    bool IsEmpty() const { return tileWidth == 0 || tileHeight == 0; }

    int tileWidth = 0;
    int tileHeight = 0;
    int overlapX = 0;
    int overlapY = 0;
    int padStyle = 0;
    Color padColor = Color::Black();
};

} // namespace Kelvor::Proc
