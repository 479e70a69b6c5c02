/*
 * Identifier and equality of the video generator settings: the shape number and both strings must
 * match exactly, so the strings are case-sensitive.
 */
#include "Dialmora/SettingsEffectVideoGenerator.h"

namespace Kelvor::Proc {

const std::string SettingsEffectVideoGenerator::CLASS_ID = ClassIdentifiers::VIDEO_GENERATOR;

SettingsEffectVideoGenerator::SettingsEffectVideoGenerator()
{}

bool SettingsEffectVideoGenerator::operator==(SettingsEffectVideoGenerator const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.string1 == b.string1 && a.shape == b.shape && a.string2 == b.string2;
}

} // namespace Kelvor::Proc
