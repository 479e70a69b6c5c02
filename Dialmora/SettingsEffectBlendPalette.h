#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <cstdint>
#include <map>
#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_BLEND_PALETTE": a colour per index of the index image, a global opacity and
// the index image's position on the frame.
class SettingsEffectBlendPalette : public SettingsBase<SettingsEffectBlendPalette> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlendPalette() = default;
    explicit SettingsEffectBlendPalette(std::map<std::uint8_t, Color> const& palette_);
    explicit SettingsEffectBlendPalette(std::map<std::uint8_t, Color>&& palette_);
    SettingsEffectBlendPalette(SettingsEffectBlendPalette const& other);
    SettingsEffectBlendPalette& operator=(SettingsEffectBlendPalette const& other) = default;
    ~SettingsEffectBlendPalette() override;

    bool operator==(SettingsEffectBlendPalette const& other) const;
    bool IsEmpty() const { return palette.empty(); }

    std::map<std::uint8_t, Color> palette;
    int opacity = 255;
    int offsetX = 0;
    int offsetY = 0;
};

} // namespace Kelvor::Proc
