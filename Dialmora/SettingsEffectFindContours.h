#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"
#include "Trivane/Settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_FIND_CONTOURS".
class SettingsEffectFindContours : public Settings {
public:
    static const std::string CLASS_ID;
    enum Approx : int { ApproxNone = 1, ApproxSimple = 2, ApproxTc89L1 = 3, ApproxTc89Kcos = 4 };

    SettingsEffectFindContours();
    SettingsEffectFindContours(std::vector<std::uint8_t> const& mask_, Approx approx_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectFindContours() override = default;
    Settings* Clone() const override { return new SettingsEffectFindContours(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectFindContours const&>(other); }
    bool operator==(SettingsEffectFindContours const& other) const;
    bool operator!=(SettingsEffectFindContours const& other) const { return !(*this == other); }

    std::vector<std::uint8_t> mask{};
    Approx approx = ApproxSimple;
    bool flag = false;
    std::vector<std::vector<Geometry::Point<int>>> contours{};
    std::vector<std::array<int, 4>> hierarchy{};
};

} // namespace Kelvor::Proc
