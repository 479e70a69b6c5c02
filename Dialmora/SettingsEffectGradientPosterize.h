#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <cstdint>
#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_GRADIENT_POSTERIZE": the number of luma bands; 0 does nothing.
class SettingsEffectGradientPosterize : public SettingsBase<SettingsEffectGradientPosterize> {
public:
    static const std::string CLASS_ID;

    SettingsEffectGradientPosterize() = default;
    explicit SettingsEffectGradientPosterize(std::uint8_t levels_) : levels(levels_) {}

    bool operator==(SettingsEffectGradientPosterize const& other) const { return levels == other.levels; }
    bool IsEmpty() const { return levels == 0; }

    std::uint8_t levels = 0;
};

} // namespace Kelvor::Proc
