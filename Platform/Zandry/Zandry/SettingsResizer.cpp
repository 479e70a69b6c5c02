/*
 * Defines the class id and equality of the resizer settings; the aspect is compared as two stored
 * numbers, so 1:1 and 2:2 differ.
 */
#include "Zandry/SettingsResizer.h"

namespace Kelvor::Proc {

const std::string SettingsResizer::CLASS_ID = "EFFECT_RESIZER";

SettingsResizer::SettingsResizer()
{}

bool SettingsResizer::operator==(SettingsResizer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.width == b.width && a.height == b.height && a.aspectNumerator == b.aspectNumerator &&
           a.aspectDenominator == b.aspectDenominator && a.mode == b.mode;
}

} // namespace Kelvor::Proc
