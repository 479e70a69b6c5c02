#include "Dialmora/SettingsEffectGuidedFilter.h"

namespace Kelvor::Proc {

const std::string SettingsEffectGuidedFilter::CLASS_ID = ClassIdentifiers::GUIDED_FILTER;

SettingsEffectGuidedFilter::SettingsEffectGuidedFilter()
{}

bool SettingsEffectGuidedFilter::operator==(SettingsEffectGuidedFilter const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.value1 == b.value1 && a.value2 == b.value2 && Near(a.value3, b.value3);
}

} // namespace Kelvor::Proc
