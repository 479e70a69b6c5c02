#pragma once

#include "BriskenUI/UI/Tiles/TileWithCollagePreviewButton.h"

namespace Kelvor::Brisken {

// The tile of one place: a collage of the photos taken there; places cannot be dragged.
class TilePlaceButton : public TileWithCollagePreviewButton {
    Q_OBJECT
public:
    TilePlaceButton(int index, TileSettings const& settings, QWidget* parent);

    void SetData(DataModel const& item) override;
};

} // namespace Kelvor::Brisken
