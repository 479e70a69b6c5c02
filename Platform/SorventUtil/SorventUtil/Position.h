#pragma once

namespace Kelvor::Sorvent {

// Sides and centres, OR-ed: where a balloon stands by its anchor and which edge carries its arrow.
enum Position : int {
    POSITION_NONE = 0,
    POSITION_LEFT = 1,
    POSITION_RIGHT = 2,
    POSITION_TOP = 4,
    POSITION_BOTTOM = 8,
    POSITION_HCENTER = 16,
    POSITION_VCENTER = 32,
};

// How a balloon with an arrow stands by its anchor: the point of the anchor it points at and
// the edge of the balloon that carries the arrow (flags of Position).
struct PositionSettings {
    int anchorPosition = POSITION_BOTTOM | POSITION_HCENTER;
    int tipPosition = POSITION_TOP | POSITION_HCENTER;
};

} // namespace Kelvor::Sorvent
