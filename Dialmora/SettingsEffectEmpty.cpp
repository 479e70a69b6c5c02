#include "Dialmora/SettingsEffectEmpty.h"

namespace Kelvor::Proc {

const std::string SettingsEffectEmpty::CLASS_ID = ClassIdentifiers::EMPTY;

SettingsEffectEmpty::SettingsEffectEmpty() = default;

SettingsEffectEmpty::~SettingsEffectEmpty() = default;

bool SettingsEffectEmpty::operator==(SettingsEffectEmpty const&) const
{
    return true;
}

bool SettingsEffectEmpty::operator!=(SettingsEffectEmpty const&) const
{
    return false;
}

bool SettingsEffectEmpty::IsEmpty() const
{
    return true;
}

} // namespace Kelvor::Proc
