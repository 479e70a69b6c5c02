#pragma once

#include "BriskenUI/UI/TileWithCollagePreviewButton.h"

namespace Kelvor::Brisken {

// The tile of one album: a collage of its photos, its name and the number of its photos.
class TileAlbumButton : public TileWithCollagePreviewButton {
    Q_OBJECT
public:
    TileAlbumButton(int index, TileSettings const& settings, QWidget* parent);

    void SetData(DataModel const& item) override;
};

} // namespace Kelvor::Brisken
