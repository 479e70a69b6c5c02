/*
 * Sets up the bokeh settings with their own generator shape and compares them, the generator by
 * its own equality and the doubles by Near.
 */
#include "Dialmora/SettingsEffectBlurBokeh.h"

namespace Kelvor::Proc {

const std::string SettingsEffectBlurBokeh::CLASS_ID = ClassIdentifiers::BLUR_BOKEH;

SettingsEffectBlurBokeh::SettingsEffectBlurBokeh()
{
    // Replaces whatever shape the generator's own constructor chose, so the default here is
    // independent of it.
    generator.shape = 2;
}

bool SettingsEffectBlurBokeh::operator==(SettingsEffectBlurBokeh const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.generator == b.generator && Near(a.shapeSize, b.shapeSize) && Near(a.shapeThreshold, b.shapeThreshold) &&
           Near(a.shapeGain, b.shapeGain) && Near(a.imageThreshold, b.imageThreshold) &&
           Near(a.imageGain, b.imageGain) && Near(a.blend, b.blend) && Near(a.maskLevel, b.maskLevel);
}

} // namespace Kelvor::Proc
