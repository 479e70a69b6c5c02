/*
 * Defines the identifier, constructors and equality of the pad settings.
 */
#include "Zandry/SettingsEffectPad.h"

namespace Kelvor::Proc {

const std::string SettingsEffectPad::CLASS_ID = "EFFECT_PAD";

SettingsEffectPad::SettingsEffectPad()
{}

SettingsEffectPad::SettingsEffectPad(Mode mode_) : mode(mode_)
{}

// The colour has no parameter here and stays black until the field is set.
SettingsEffectPad::SettingsEffectPad(CropInfo const& borders_, Mode mode_) : borders(borders_), mode(mode_)
{}

bool SettingsEffectPad::operator==(SettingsEffectPad const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // The colour counts in every mode, not just Constant.
    return a.borders == b.borders && a.mode == b.mode && a.color == b.color;
}

} // namespace Kelvor::Proc
