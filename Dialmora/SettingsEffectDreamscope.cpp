#include "Dialmora/SettingsEffectDreamscope.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDreamscope::CLASS_ID = ClassIdentifiers::DREAMSCOPE;

SettingsEffectDreamscope::SettingsEffectDreamscope()
{}

bool SettingsEffectDreamscope::operator==(SettingsEffectDreamscope const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.GetFullPath() == b.GetFullPath() && a.value1 == b.value1 && a.value2 == b.value2;
}

std::string SettingsEffectDreamscope::GetFullPath() const
{
    return folder + "/" + name + suffix;
}

} // namespace Kelvor::Proc
