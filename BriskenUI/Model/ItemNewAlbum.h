#pragma once

#include "BriskenUI/Model/IItemAlbumPreview.h"

#include <QSize>

namespace Kelvor::Brisken {

// The "Create new album" tile of the album chooser.
class ItemNewAlbum : public IItemAlbumPreview {
public:
    explicit ItemNewAlbum(QSize const& size);

    QString GetName() const override;
    QIcon GetPreview() override;
    QString GetId() const override { return {}; }
    bool isToolTipNeeded() const override { return false; }
    void WasHidden() override {}

private:
    void DrawTexts(QPixmap& pixmap) const;
};

} // namespace Kelvor::Brisken
