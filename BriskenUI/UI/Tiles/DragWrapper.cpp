/*
 * Announces on the bus the ids of items whose drag ended as a move; any other outcome stays
 * silent.
 */
#include "BriskenUI/UI/Tiles/DragWrapper.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QDrag>

namespace Kelvor::Brisken {

DragWrapper::DragWrapper()
{
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::UPDATE_NEW_ALBUM_STATE, this,
                                            SIGNAL(updateNewAlbumState(const std::vector<QString>&)), false);
}

void DragWrapper::Setup(QDrag* drag, std::vector<QString>&& ids)
{
    m_drag = drag;
    if (m_drag)
        m_drag->setParent(this);
    m_ids = std::move(ids);
}

void DragWrapper::Exec()
{
    if (m_drag && m_drag->exec(Qt::MoveAction) == Qt::MoveAction)
        emit updateNewAlbumState(m_ids);
    // Reached on every path, even without a drag, so the wrapper must live on the heap and Exec
    // runs once.
    deleteLater();
}

} // namespace Kelvor::Brisken
