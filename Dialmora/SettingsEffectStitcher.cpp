/*
 * Identifier, constructors and equality of the stitcher settings. All eight fields are integers
 * and must match exactly, margins included.
 */
#include "Dialmora/SettingsEffectStitcher.h"

namespace Kelvor::Proc {

const std::string SettingsEffectStitcher::CLASS_ID = ClassIdentifiers::STITCHER;

SettingsEffectStitcher::SettingsEffectStitcher()
{}

// Sizes and overlaps are stored unchecked and the margins stay 0; a zero width or height makes
// IsEmpty true.
SettingsEffectStitcher::SettingsEffectStitcher(int outputWidth_, int outputHeight_, int overlapX_, int overlapY_)
    : outputWidth(outputWidth_), outputHeight(outputHeight_), overlapX(overlapX_), overlapY(overlapY_)
{}

bool SettingsEffectStitcher::operator==(SettingsEffectStitcher const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight && a.overlapX == b.overlapX &&
           a.overlapY == b.overlapY && a.marginLeft == b.marginLeft && a.marginRight == b.marginRight &&
           a.marginTop == b.marginTop && a.marginBottom == b.marginBottom;
}

} // namespace Kelvor::Proc
