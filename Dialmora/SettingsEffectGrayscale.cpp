#include "Dialmora/SettingsEffectGrayscale.h"

namespace Kelvor::Proc {

const std::string SettingsEffectGrayscale::CLASS_ID = ClassIdentifiers::GRAYSCALE;

SettingsEffectGrayscale::SettingsEffectGrayscale()
{}

SettingsEffectGrayscale::SettingsEffectGrayscale(Method method_) : method(method_)
{}

bool SettingsEffectGrayscale::operator==(SettingsEffectGrayscale const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.method == b.method;
}

} // namespace Kelvor::Proc
