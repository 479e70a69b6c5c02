#pragma once

#include <QIcon>
#include <QString>

namespace Kelvor::Brisken {

// One tile of the album chooser; it draws its own picture.
class IItemAlbumPreview {
public:
    virtual ~IItemAlbumPreview() = default;
    virtual QString GetName() const = 0;
    virtual QIcon GetPreview() = 0;
    virtual QString GetId() const = 0;
    virtual bool isToolTipNeeded() const = 0;
    // The tile left the visible area: its picture is dropped until asked for again.
    virtual void WasHidden() = 0;
};

} // namespace Kelvor::Brisken
