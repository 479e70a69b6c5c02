#include "Dialmora/SettingsEffectPixelate.h"

namespace Kelvor::Proc {

const std::string SettingsEffectPixelate::CLASS_ID = ClassIdentifiers::PIXELATE;

SettingsEffectPixelate::SettingsEffectPixelate()
{}

bool SettingsEffectPixelate::operator==(SettingsEffectPixelate const& other) const
{
    return StrictNear(scale, other.scale) && downscaleMode == other.downscaleMode && upscaleMode == other.upscaleMode;
}

} // namespace Kelvor::Proc
