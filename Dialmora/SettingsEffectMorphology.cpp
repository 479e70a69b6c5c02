#include "Dialmora/SettingsEffectMorphology.h"

namespace Kelvor::Proc {

const std::string SettingsEffectMorphology::CLASS_ID = ClassIdentifiers::MORPHOLOGY;

SettingsEffectMorphology::SettingsEffectMorphology()
{}

SettingsEffectMorphology::SettingsEffectMorphology(Operation operation_, int size_, Kernel kernel_, int value_)
    : operation(operation_), size(size_), kernel(kernel_), value(value_)
{}

bool SettingsEffectMorphology::operator==(SettingsEffectMorphology const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.operation == b.operation && a.size == b.size && a.kernel == b.kernel && a.value == b.value;
}

} // namespace Kelvor::Proc
