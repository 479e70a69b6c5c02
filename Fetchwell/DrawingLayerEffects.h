#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the drawing effects that the face effects build on: contour drawing
// ("EFFECT_DRAW_CONTOURS") and shape drawing ("EFFECT_DRAW_SHAPE").
//
// Contour drawing: `value1` the index of the one contour to draw, −1 all; `value2` the line thickness, −1
// fills; `value3` 1 for 4-connected lines, anything else 8-connected; `value4`, `value5` an offset x, y.
// Shape drawing: shape 0, an elliptic arc around `center` with half-axes `axes`, turned by `angle` degrees,
// from `startAngle` to `endAngle` degrees (clockwise, 0 pointing right); `value` 1 fills the sector, any other
// value draws the arc one pixel wide.
// Both write the colour into the frame's own format: the bytes of packed pixels, the luma of grey frames
// (BT.601, so the grey levels 1, 2, 3 stay 1, 2, 3), Y, U and V of planar frames.
void RegisterDrawingLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
