/*
 * Presets the chained effects of the sketch (noise, radial blur, charcoal, compose) and compares
 * them. Noise, blur and compose use their own equality, whereas the charcoal is compared here
 * field by field, its value2 through Near.
 */
#include "Dialmora/SettingsEffectSketch.h"

namespace Kelvor::Proc {

const std::string SettingsEffectSketch::CLASS_ID = ClassIdentifiers::SKETCH;

SettingsEffectSketch::SettingsEffectSketch()
    : noise(100, SettingsEffectNoiseVideo::Method(0)), compose(SettingsEffectCompose::Operator(8))
{
    blur.mode = 1;
    blur.centerX = 0.5;
    blur.centerY = 0.5;
    blur.strength = 0.1;
    blur.angle = 135.0;
    charcoal.value1 = 3;
    charcoal.value2 = 3.0;
}

bool SettingsEffectSketch::operator==(SettingsEffectSketch const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.color == b.color && a.noise == b.noise && a.blur == b.blur && a.charcoal.value1 == b.charcoal.value1 &&
           Near(a.charcoal.value2, b.charcoal.value2) && a.compose == b.compose;
}

} // namespace Kelvor::Proc
