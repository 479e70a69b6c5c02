#include "Dialmora/SettingsEffectGradient.h"

namespace Kelvor::Proc {

const std::string SettingsEffectGradient::CLASS_ID = ClassIdentifiers::GRADIENT;

bool SettingsEffectGradient::operator==(SettingsEffectGradient const& other) const
{
    if (stops.size() != other.stops.size())
        return false;
    auto b = other.stops.begin();
    for (auto const& [position, color] : stops) {
        if (position != b->first || !(color == b->second))
            return false;
        ++b;
    }
    return true;
}

} // namespace Kelvor::Proc
