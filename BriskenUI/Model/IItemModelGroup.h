#pragma once

#include "BriskenUI/Model/IItemModelPreview.h"

#include <QMetaType>
#include <QString>

namespace Kelvor::Brisken {

// A group header of the tile grid.
class IItemModelGroup : public virtual IItemModelPreview {
public:
    using Ptr = IItemModelGroup*;

    virtual QString const& GetGroupName() const = 0;
    // Ordinal of the group in display order, also the index of its record list in the model.
    virtual int GetGroupRowIndex() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool IsSelectable() const = 0;
    virtual void SetSelectable(bool selectable) = 0;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::IItemModelGroup::Ptr)
