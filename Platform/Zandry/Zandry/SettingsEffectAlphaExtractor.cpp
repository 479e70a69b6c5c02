/*
 * Defines the identifier and equality of settings that carry no values, so two objects of this
 * type are always equal.
 */
#include "Zandry/SettingsEffectAlphaExtractor.h"

namespace Kelvor::Proc {

const std::string SettingsEffectAlphaExtractor::CLASS_ID = "EFFECT_ALPHA_EXTRACTOR";

SettingsEffectAlphaExtractor::SettingsEffectAlphaExtractor()
{}

bool SettingsEffectAlphaExtractor::operator==(SettingsEffectAlphaExtractor const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    return true;
}

} // namespace Kelvor::Proc
