/*
 * Builds and compares tile cutter settings; a zero tile width or height makes them empty, whatever
 * the overlaps are.
 */
#include "Dialmora/SettingsEffectCutter.h"

namespace Kelvor::Proc {

const std::string SettingsEffectCutter::CLASS_ID = ClassIdentifiers::CUTTER;

SettingsEffectCutter::SettingsEffectCutter()
{}

// The padding is not a parameter: padStyle stays 0 and padColor black until the caller assigns
// them, and both take part in equality.
SettingsEffectCutter::SettingsEffectCutter(int tileWidth_, int tileHeight_, int overlapX_, int overlapY_)
    : tileWidth(tileWidth_), tileHeight(tileHeight_), overlapX(overlapX_), overlapY(overlapY_)
{}

bool SettingsEffectCutter::operator==(SettingsEffectCutter const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight && a.overlapX == b.overlapX &&
           a.overlapY == b.overlapY && a.padStyle == b.padStyle && a.padColor == b.padColor;
}

} // namespace Kelvor::Proc
