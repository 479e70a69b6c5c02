#pragma once

#include "SorventUtil/DrawingToolCropBase.h"

namespace Kelvor::Brisken {

// The crop frame of the viewer: crops the open photo to the frame through its drawer.
class DrawingToolCrop : public Sorvent::DrawingToolCropBase {
    Q_OBJECT

public:
    static SP<Sorvent::IDrawingTool> Create(QGraphicsView& view, SP<Crestal::ICrestalDrawer> drawer);

    DrawingToolCrop(QGraphicsView& view, SP<Crestal::ICrestalDrawer> drawer);

    // The part of `area` inside a w × h photo; empty when nothing of it is inside.
    static QRect ClampArea(QRect const& area, int width, int height);

protected:
    void DoCropImpl() override;
};

} // namespace Kelvor::Brisken
