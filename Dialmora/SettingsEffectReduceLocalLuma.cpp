#include "Dialmora/SettingsEffectReduceLocalLuma.h"

namespace Kelvor::Proc {

const std::string SettingsEffectReduceLocalLuma::CLASS_ID = ClassIdentifiers::REDUCE_LOCAL_LUMA;

SettingsEffectReduceLocalLuma::SettingsEffectReduceLocalLuma(int x_, int y_, int width_, int height_, double strength_)
    : x(x_), y(y_), width(width_), height(height_), strength(strength_)
{}

SettingsEffectReduceLocalLuma::~SettingsEffectReduceLocalLuma() = default;

bool SettingsEffectReduceLocalLuma::operator==(SettingsEffectReduceLocalLuma const& other) const
{
    return x == other.x && y == other.y && width == other.width && height == other.height &&
           Near(strength, other.strength);
}

} // namespace Kelvor::Proc
