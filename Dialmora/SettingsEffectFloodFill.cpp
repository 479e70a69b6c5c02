#include "Dialmora/SettingsEffectFloodFill.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFloodFill::CLASS_ID = ClassIdentifiers::FLOOD_FILL;

SettingsEffectFloodFill::SettingsEffectFloodFill()
{}

bool SettingsEffectFloodFill::operator==(SettingsEffectFloodFill const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.color == b.color && a.value1 == b.value1 && a.value2 == b.value2 && a.value3 == b.value3 &&
           a.value4 == b.value4 && a.value5 == b.value5 && a.flag == b.flag;
}

} // namespace Kelvor::Proc
