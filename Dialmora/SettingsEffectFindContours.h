#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"
#include "Trivane/SettingsBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FIND_CONTOURS".
class SettingsEffectFindContours : public SettingsBase<SettingsEffectFindContours> {
public:
    static const std::string CLASS_ID;
    enum Approx : int { ApproxNone = 1, ApproxSimple = 2, ApproxTc89L1 = 3, ApproxTc89Kcos = 4 };

    SettingsEffectFindContours();
    SettingsEffectFindContours(std::vector<std::uint8_t> const& mask_, Approx approx_);

    bool operator==(SettingsEffectFindContours const& other) const;

    std::vector<std::uint8_t> mask{};
    Approx approx = ApproxSimple;
    bool flag = false;
    std::vector<std::vector<Geometry::Point<int>>> contours{};
    std::vector<std::array<int, 4>> hierarchy{};
};

} // namespace Kelvor::Proc
