/*
 * Identifier and equality of the split toning settings; both colours must match exactly, and
 * swapping them counts as a change.
 */
#include "Dialmora/SettingsEffectSplitToning.h"

namespace Kelvor::Proc {

const std::string SettingsEffectSplitToning::CLASS_ID = ClassIdentifiers::SPLIT_TONING;

SettingsEffectSplitToning::SettingsEffectSplitToning()
{}

bool SettingsEffectSplitToning::operator==(SettingsEffectSplitToning const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.color1 == b.color1 && a.color2 == b.color2;
}

} // namespace Kelvor::Proc
