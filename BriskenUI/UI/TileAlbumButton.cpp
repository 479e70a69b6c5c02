/*
 * Feeds an album's record to the collage base first, then shows its name and requests the number
 * of children by the same record's id.
 */
#include "BriskenUI/UI/TileAlbumButton.h"

namespace Kelvor::Brisken {

TileAlbumButton::TileAlbumButton(int index, TileSettings const& settings, QWidget* parent)
    : TileWithCollagePreviewButton(index, settings, parent)
{
    setObjectName(QStringLiteral("TileAlbumButton"));
}

void TileAlbumButton::SetData(DataModel const& item)
{
    TileWithCollagePreviewButton::SetData(item);
    ShowNameAndChildrenCount(item);
}

} // namespace Kelvor::Brisken
