/*
 * Turns the crop frame drawn over the view into a crop effect on the open photo. DoCropImpl()
 * reads the frame, cuts it to the photo with ClampArea() and hands one crop setting to the drawer.
 */
#include "BriskenUI/UI/Viewer/DrawingToolCrop.h"

#include "Crestal/CropSettings.h"
#include "Crestal/IStatisticsEventHandler.h"

#include "SorventUtil/IScalableView.h"

#include "Velmora/Exception.h"

#include <QGraphicsView>
#include <QPixmap>

namespace Kelvor::Brisken {

namespace {

QString const CURSOR_PIXMAP = QStringLiteral(":/BriskenUI/CropCursor/normal.png");

} // namespace

SP<Sorvent::IDrawingTool> DrawingToolCrop::Create(QGraphicsView& view, SP<Crestal::ICrestalDrawer> drawer)
{
    return SP<Sorvent::IDrawingTool>(new DrawingToolCrop(view, std::move(drawer)));
}

DrawingToolCrop::DrawingToolCrop(QGraphicsView& view, SP<Crestal::ICrestalDrawer> drawer)
    : DrawingToolCropBase(view, std::move(drawer))
{
    QPixmap const cursor(CURSOR_PIXMAP);
    // The hot spot is the pixel at 6, 6 of the picture. If the resource does not load, the base
    // class's cursor stays.
    if (!cursor.isNull())
        SetFrameCursor(QCursor(cursor, 6, 6));
}

QRect DrawingToolCrop::ClampArea(QRect const& area, int width, int height)
{
    // normalized() comes first, since a frame with negative width or height would count as empty.
    // On a 120 × 90 photo, a 200 × 100 area at (-50, 20) becomes 120 × 70 at (0, 20).
    return area.normalized().intersected(QRect(0, 0, width, height));
}

// The frame is intersected with the photo: a frame hanging over an edge keeps its inside part, one
// wholly outside crops nothing.
void DrawingToolCrop::DoCropImpl()
{
    // The zoom is set before the frame is read below, so the area is taken at that zoom.
    if (auto* scalable = dynamic_cast<Sorvent::IScalableView*>(&GetView()))
        scalable->SetZoom(0);
    auto const info = GetDrawer()->GetFrameInfo(-1);
    QRect const area = ClampArea(GetFrameArea(), static_cast<int>(info.width), static_cast<int>(info.height));
    // Thrown before anything reaches the drawer, so the photo stays as it was.
    if (area.isEmpty())
        VELMORA_THROW(Core::CoreException, "The crop area lies outside the photo");
    Crestal::EffectsSettings package;
    package.settings.push_back(SP<Crestal::IEffectSettings>(
        new Crestal::CropSettings(Crestal::CropRegion(area.x(), area.y(), area.width(), area.height()))));
    package.statistic.name = Crestal::IStatisticsEventHandler::NAME_CROP;
    GetDrawer()->Apply(package, {});
}

} // namespace Kelvor::Brisken
