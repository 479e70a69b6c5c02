/*
 * Builds, copies and compares palette settings; equality covers the whole colour map as well as
 * the opacity and the offsets.
 */
#include "Dialmora/SettingsEffectBlendPalette.h"

#include <utility>

namespace Kelvor::Proc {

const std::string SettingsEffectBlendPalette::CLASS_ID = ClassIdentifiers::BLEND_PALETTE;

SettingsEffectBlendPalette::SettingsEffectBlendPalette(std::map<std::uint8_t, Color> const& palette_)
    : palette(palette_)
{}

SettingsEffectBlendPalette::SettingsEffectBlendPalette(std::map<std::uint8_t, Color>&& palette_)
    : palette(std::move(palette_))
{
    // A moved-from map is valid but its content is unspecified, so clearing it guarantees the
    // caller an empty one.
    palette_.clear();
}

// Each field is listed by hand, so a new one must be added here or copies will silently keep its
// default.
SettingsEffectBlendPalette::SettingsEffectBlendPalette(SettingsEffectBlendPalette const& other)
    : SettingsBase(other), palette(other.palette), opacity(other.opacity), offsetX(other.offsetX),
      offsetY(other.offsetY)
{}

SettingsEffectBlendPalette::~SettingsEffectBlendPalette() = default;

bool SettingsEffectBlendPalette::operator==(SettingsEffectBlendPalette const& other) const
{
    if (palette.size() != other.palette.size())
        return false;
    // Both maps iterate in ascending key order and have equal sizes, so b stays in range; keys {0,
    // 5} against {0, 6} fail at the second step.
    auto b = other.palette.begin();
    for (auto const& [index, color] : palette) {
        if (index != b->first || !(color == b->second))
            return false;
        ++b;
    }
    return offsetX == other.offsetX && offsetY == other.offsetY && opacity == other.opacity;
}

} // namespace Kelvor::Proc
