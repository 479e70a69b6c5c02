#pragma once

#include "BriskenUI/UI/Tiles/IPreviewView.h"

#include "BriskenUI/Engine/Application/BriskenState.h"

class QAbstractItemModel;
class QStackedWidget;
class QWidget;

namespace Kelvor::Brisken {

// The page every catalogue screen shows its items on, with two panel stacks above the grid.
class IPreviewViewPage : public virtual IPreviewView {
public:
    virtual QWidget* GetPageWidget() = 0;
    virtual QStackedWidget* GetSubTopStackedWidget() const = 0;
    virtual QStackedWidget* GetUnderSubTopStackedWidget() const = 0;
    virtual QAbstractItemModel* GetPreviewModel() const = 0;
    virtual void SetPreviewModel(QAbstractItemModel* model) = 0;
    virtual void ResetScrollBarPosition(BriskenState state) = 0;
    virtual void UpdateSize() = 0;
};

} // namespace Kelvor::Brisken
