#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the drawing and mask effects that the face and segmentation effects
// build on: contour drawing ("EFFECT_DRAW_CONTOURS"), shape drawing ("EFFECT_DRAW_SHAPE") and morphology
// ("EFFECT_MORPHOLOGY").
//
// Contour drawing: `value1` the index of the one contour to draw, −1 all; `value2` the line thickness, −1
// fills; `value3` 1 for 4-connected lines, anything else 8-connected; `value4`, `value5` an offset x, y.
// Shape drawing: shape 0, an elliptic arc around `center` with half-axes `axes`, turned by `angle` degrees,
// from `startAngle` to `endAngle` degrees (clockwise, 0 pointing right); `value` 1 fills the sector, any other
// value draws the arc one pixel wide.
// Both write the colour into the frame's own format: the bytes of packed pixels, the luma of grey frames
// (BT.601, so the grey levels 1, 2, 3 stay 1, 2, 3), Y, U and V of planar frames.
// Morphology: operation 1 erode, 2 dilate, 3 open, 4 close, 5 gradient, 6 top hat, 7 black hat (0 leaves the
// frame as it is); a kernel of 2 · `size` + 1 pixels, 0 a rectangle, 1 a cross, 2 an ellipse; `value` times
// over; every plane of the frame.
void RegisterDrawingLayerEffects(IEffectRegistrar& registrar);

} // namespace Kelvor::Proc
