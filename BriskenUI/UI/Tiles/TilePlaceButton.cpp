/*
 * Makes a collage tile that cannot be dragged and shows the name and children count once the base
 * class has taken the item.
 */
#include "BriskenUI/UI/Tiles/TilePlaceButton.h"

namespace Kelvor::Brisken {

TilePlaceButton::TilePlaceButton(int index, TileSettings const& settings, QWidget* parent)
    : TileWithCollagePreviewButton(index, settings, parent)
{
    setObjectName(QStringLiteral("TilePlaceButton"));
    SetDragable(false);
}

void TilePlaceButton::SetData(DataModel const& item)
{
    TileWithCollagePreviewButton::SetData(item);
    ShowNameAndChildrenCount(item);
}

} // namespace Kelvor::Brisken
