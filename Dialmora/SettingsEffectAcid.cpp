/*
 * Defines the identifier and equality of these settings: value1 must match exactly, value2 only
 * within the tolerance of Near.
 */
#include "Dialmora/SettingsEffectAcid.h"

namespace Kelvor::Proc {

const std::string SettingsEffectAcid::CLASS_ID = ClassIdentifiers::ACID;

SettingsEffectAcid::SettingsEffectAcid()
{}

bool SettingsEffectAcid::operator==(SettingsEffectAcid const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value1 == b.value1 && Near(a.value2, b.value2);
}

} // namespace Kelvor::Proc
