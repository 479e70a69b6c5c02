/*
 * Compares charcoal settings: the integer must match exactly, the double within the tolerance of
 * Near, and IsEqualTo relies on this result.
 */
#include "Dialmora/SettingsEffectCharcoal.h"

namespace Kelvor::Proc {

const std::string SettingsEffectCharcoal::CLASS_ID = ClassIdentifiers::CHARCOAL;

SettingsEffectCharcoal::SettingsEffectCharcoal()
{}

bool SettingsEffectCharcoal::operator==(SettingsEffectCharcoal const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value1 == b.value1 && Near(a.value2, b.value2);
}

} // namespace Kelvor::Proc
