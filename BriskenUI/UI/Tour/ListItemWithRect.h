#pragma once

#include "SorventUtil/IRectItem.h"

class QListView;

namespace Kelvor::Brisken {

// One row of a list view as a rectangle for the onboarding tour's highlight.
class ListItemWithRect : public Sorvent::IRectItem {
public:
    ListItemWithRect(QListView* view, int row);

    QRect GetRectInParentCoords(QWidget* parent) const override;
    QRegion GetVisibleRegionInParentCoords(QWidget* parent) const override;

    QRect MapRectToParent(QWidget* parent) const;

private:
    QListView* m_view;
    int m_row;
};

} // namespace Kelvor::Brisken
