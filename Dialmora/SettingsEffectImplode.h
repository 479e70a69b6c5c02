#pragma once

#include "Dialmora/ClassIdentifiers.h"

#include "Trivane/SettingsBase.h"
#include <cstdint>

#include <string>

namespace Kelvor::Proc {

// Settings of the implode warp: its strength in per cent and its mode (the effect gives the meaning of each).
class SettingsEffectImplode : public SettingsBase<SettingsEffectImplode> {
public:
    static const std::string CLASS_ID;

    enum Mode : std::int32_t {};

    explicit SettingsEffectImplode(double strength_ = 0.0, Mode mode_ = Mode(0));

    bool operator==(SettingsEffectImplode const& other) const;
    bool IsEmpty() const { return Near(0, strength); }

    double strength = 0.0;
    Mode mode = Mode(0);
};

} // namespace Kelvor::Proc
