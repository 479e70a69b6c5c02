/*
 * Identifier and equality of the sepia settings, whose single value is compared through Near
 * rather than exactly.
 */
#include "Dialmora/SettingsEffectSepia.h"

namespace Kelvor::Proc {

const std::string SettingsEffectSepia::CLASS_ID = ClassIdentifiers::SEPIA;

SettingsEffectSepia::SettingsEffectSepia()
{}

bool SettingsEffectSepia::operator==(SettingsEffectSepia const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.value, b.value);
}

} // namespace Kelvor::Proc
