#pragma once

#include "BriskenUI/UI/Tiles/TileWithCollagePreviewButton.h"

#include <QPoint>

#include <vector>

namespace Kelvor::Brisken {

// The tile of one album: a collage of its photos, its name and the number of its photos.
class TileAlbumButton : public TileWithCollagePreviewButton {
    Q_OBJECT
public:
    TileAlbumButton(int index, TileSettings const& settings, QWidget* parent);

    void SetData(DataModel const& item) override;
    // Asks the controller whether the name in the inline editor is taken; it then shows its own tip.
    bool CheckContainsName() const override;

signals:
    void checkAlbumName(bool& isContains, std::vector<QString> const& albumNames, QPoint const& toolTipPosition) const;
};

} // namespace Kelvor::Brisken
