#include "BriskenUI/UI/Tiles/PersistentEditorOpener.h"

#include "BriskenUI/UI/Tiles/IRubberBandController.h"

#include <QListView>

#include <algorithm>
#include <vector>

namespace Kelvor::Brisken {

PersistentEditorOpener::PersistentEditorOpener(QListView& view, IRubberBandController* rubberBand, QObject* parent)
    : QObject(parent), m_view(view), m_rubberBand(rubberBand)
{}

int PersistentEditorOpener::TopRow() const
{
    return m_view.indexAt(QPoint(0, 0)).row();
}

int PersistentEditorOpener::BottomRow() const
{
    QWidget const* viewport = m_view.viewport();
    QPoint point(0, viewport->height() - 1);
    while (point.y() >= 0 && !m_view.indexAt(point).isValid())
        point.ry() -= 1;
    if (point.y() < 0)
        return -1;
    point.setX(viewport->width());
    while (point.x() >= 0 && !m_view.indexAt(point).isValid())
        point.rx() -= 1;
    return m_view.indexAt(point).row();
}

void PersistentEditorOpener::OpenPersistentEditor(QModelIndex const& index)
{
    int const top = TopRow();
    int const bottom = BottomRow();
    bool const dragging = m_rubberBand && m_rubberBand->IsProcess();
    int const kept = dragging ? m_rubberBand->GetStartedItemIndex() : -1;
    std::vector<int> closing;
    for (int row : m_openRows) {
        if ((row < top || row > bottom) && !(dragging && row == kept))
            closing.push_back(row);
    }
    for (int row : closing) {
        m_view.closePersistentEditor(m_view.model()->index(row, 0));
        m_openRows.erase(row);
    }
    if (index.row() < top || index.row() > bottom)
        return;
    // Every line that came on screen opens now, while the widgets of the lines that left can be
    // reused for it.
    // A reset of the model closes the editors without telling: the view says which lines have one.
    for (int row = std::max(0, top); row <= bottom; ++row) {
        QModelIndex const line = m_view.model()->index(row, 0);
        if (m_view.isRowHidden(row) || m_view.indexWidget(line))
            continue;
        m_openRows.insert(row);
        m_view.openPersistentEditor(line);
    }
}

} // namespace Kelvor::Brisken
