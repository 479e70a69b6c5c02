/*
 * Gives the rectangle of one list row in another widget's coordinates, worked out afresh on each
 * call, and empty while the view has no model.
 */
#include "BriskenUI/UI/Tour/ListItemWithRect.h"

#include <QListView>
#include <QRegion>

namespace Kelvor::Brisken {

ListItemWithRect::ListItemWithRect(QListView* view, int row) : m_view(view), m_row(row)
{}

QRect ListItemWithRect::GetRectInParentCoords(QWidget* parent) const
{
    return MapRectToParent(parent);
}

QRegion ListItemWithRect::GetVisibleRegionInParentCoords(QWidget* parent) const
{
    return QRegion(MapRectToParent(parent));
}

QRect ListItemWithRect::MapRectToParent(QWidget* parent) const
{
    auto const* model = m_view->model();
    if (!model)
        return {};
    QRect const rect = m_view->visualRect(model->index(m_row, 0));
    // Global coordinates link the two widgets, so neither has to be an ancestor of the other.
    QPoint const topLeft = m_view->mapToGlobal(rect.topLeft()) - parent->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft, rect.size());
}

} // namespace Kelvor::Brisken
