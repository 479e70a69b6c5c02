/*
 * Defines the identifier, constructors and equality of the flip settings, which hold the same two
 * switches whichever constructor set them.
 */
#include "Zandry/SettingsEffectFlip.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFlip::CLASS_ID = "EFFECT_FLIP";

SettingsEffectFlip::SettingsEffectFlip()
{}

SettingsEffectFlip::SettingsEffectFlip(int flags)
{
    // Higher bits are ignored: 3 sets both switches, 4 sets neither.
    horizontal = (flags & 1) != 0;
    vertical = (flags & 2) != 0;
}

SettingsEffectFlip::SettingsEffectFlip(bool horizontal_, bool vertical_) : horizontal(horizontal_), vertical(vertical_)
{}

bool SettingsEffectFlip::operator==(SettingsEffectFlip const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.horizontal == b.horizontal && a.vertical == b.vertical;
}

} // namespace Kelvor::Proc
