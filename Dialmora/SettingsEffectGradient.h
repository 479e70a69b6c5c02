#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <cstdint>
#include <map>
#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_GRADIENT": colour stops along the grey scale, in position order.
class SettingsEffectGradient : public SettingsBase<SettingsEffectGradient> {
public:
    static const std::string CLASS_ID;

    SettingsEffectGradient() = default;
    explicit SettingsEffectGradient(std::map<std::uint8_t, Color> stops_) : stops(std::move(stops_)) {}

    bool operator==(SettingsEffectGradient const& other) const;
    bool IsEmpty() const { return stops.empty(); }

    std::map<std::uint8_t, Color> stops;
};

} // namespace Kelvor::Proc
