/*
 * Identifier and equality of the shade settings: the flag must match exactly, the two values only
 * within Near's tolerance.
 */
#include "Dialmora/SettingsEffectShade.h"

namespace Kelvor::Proc {

const std::string SettingsEffectShade::CLASS_ID = ClassIdentifiers::SHADE;

SettingsEffectShade::SettingsEffectShade()
{}

bool SettingsEffectShade::operator==(SettingsEffectShade const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.flag == b.flag && Near(a.value1, b.value1) && Near(a.value2, b.value2);
}

} // namespace Kelvor::Proc
