/*
 * Defines the identifier, constructors and equality of the image blender's settings; the values
 * are stored as given, so keeping the opacity within 0 to 255 is up to the caller.
 */
#include "Zandry/SettingsEffectImageBlender.h"

namespace Kelvor::Proc {

const std::string SettingsEffectImageBlender::CLASS_ID = "EFFECT_IMAGE_BLENDER";

SettingsEffectImageBlender::SettingsEffectImageBlender()
{}

SettingsEffectImageBlender::SettingsEffectImageBlender(int x_, int y_, int opacity_, BlendAlphaMode mode_)
    : x(x_), y(y_), opacity(opacity_), mode(mode_)
{}

bool SettingsEffectImageBlender::operator==(SettingsEffectImageBlender const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.x == b.x && a.y == b.y && a.opacity == b.opacity && a.mode == b.mode;
}

} // namespace Kelvor::Proc
