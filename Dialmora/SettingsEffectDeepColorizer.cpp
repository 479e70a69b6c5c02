/*
 * Implements the colorizer settings, which have no fields of their own, so construction does
 * nothing.
 */
#include "Dialmora/SettingsEffectDeepColorizer.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDeepColorizer::CLASS_ID = ClassIdentifiers::DEEP_COLORIZER;

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer()
{}

bool SettingsEffectDeepColorizer::operator==(SettingsEffectDeepColorizer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    // With no fields to tell them apart, two instances are equal; a field added later must be
    // compared here.
    return true;
}

} // namespace Kelvor::Proc
