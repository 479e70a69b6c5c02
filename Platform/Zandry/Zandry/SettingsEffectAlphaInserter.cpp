/*
 * Defines the identifier and equality of the alpha inserter's settings, which hold no values and
 * therefore compare equal every time.
 */
#include "Zandry/SettingsEffectAlphaInserter.h"

namespace Kelvor::Proc {

const std::string SettingsEffectAlphaInserter::CLASS_ID = "EFFECT_ALPHA_INSERTER";

SettingsEffectAlphaInserter::SettingsEffectAlphaInserter()
{}

bool SettingsEffectAlphaInserter::operator==(SettingsEffectAlphaInserter const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    return true;
}

} // namespace Kelvor::Proc
