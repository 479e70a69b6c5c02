/*
 * Defines the class id, constructors and equality of the transpose settings; angles are stored and
 * compared unreduced, so 0 and 360 differ.
 */
#include "Zandry/SettingsEffectTranspose.h"

namespace Kelvor::Proc {

const std::string SettingsEffectTranspose::CLASS_ID = "EFFECT_TRANSPOSE";

SettingsEffectTranspose::SettingsEffectTranspose()
{}

SettingsEffectTranspose::SettingsEffectTranspose(int angle_) : angle(angle_)
{}

bool SettingsEffectTranspose::operator==(SettingsEffectTranspose const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.angle == b.angle;
}

} // namespace Kelvor::Proc
