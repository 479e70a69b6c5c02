#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"
#include "Trivane/Color.h"
#include "Trivane/Settings.h"

#include <string>
#include <utility>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DRAW_SHAPE".
class SettingsEffectDrawShape : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectDrawShape();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectDrawShape() override = default;
    Settings* Clone() const override { return new SettingsEffectDrawShape(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectDrawShape const&>(other); }
    bool operator==(SettingsEffectDrawShape const& other) const;
    bool operator!=(SettingsEffectDrawShape const& other) const { return !(*this == other); }

    int shape = 0;
    Color color{};
    int value = 0;
    Geometry::Point<int> center{};
    double angle = 0;
    double startAngle = 0;
    double endAngle = 0;
    std::pair<int, int> axes{};
};

} // namespace Kelvor::Proc
