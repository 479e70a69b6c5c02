#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"
#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>
#include <utility>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DRAW_SHAPE".
class SettingsEffectDrawShape : public SettingsBase<SettingsEffectDrawShape> {
public:
    static const std::string CLASS_ID;

    SettingsEffectDrawShape();

    bool operator==(SettingsEffectDrawShape const& other) const;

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
