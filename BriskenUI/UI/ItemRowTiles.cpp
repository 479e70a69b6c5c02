#include "BriskenUI/UI/ItemRowTiles.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

namespace Kelvor::Brisken {

ItemRowTiles::ItemRowTiles(IUIController const& controller, QModelIndex const& index, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()), m_controller(controller)
{
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::UPDATE_NEW_ALBUM_STATE, this,
                                            "2updateNewAlbumState(const std::vector<QString>&)", true);
    Setup(index);
}

void ItemRowTiles::Setup(QModelIndex const& index)
{
    auto* layout = new QHBoxLayout(this);
    m_tileCount = index.model() ? index.data(RoleCount).toInt() : 0;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

int ItemRowTiles::TileCount() const
{
    return m_tileCount;
}

void ItemRowTiles::setData(QModelIndex const&) {}

void ItemRowTiles::updateContentGeometry(int, int height, QMargins const& margins, int spacing)
{
    setFixedHeight(height + margins.bottom());
    if (auto* rowLayout = layout()) {
        rowLayout->setContentsMargins(margins);
        rowLayout->setSpacing(spacing);
    }
}

void ItemRowTiles::OnSelectChanged(int tileIndex, bool selected)
{
    m_pendingRole = selected ? RoleSelectItem : RoleUnselectItem;
    m_pendingValue = tileIndex;
    emit editingFinished(this);
}

void ItemRowTiles::OnRename(ItemRenameInfo const& info)
{
    m_pendingRole = RoleRename;
    m_pendingValue = QVariant::fromValue(info);
    emit editingFinished(this);
}

void ItemRowTiles::getData(QAbstractItemModel* model, QModelIndex const& index) const
{
    if (m_pendingRole == RoleSelectItem || m_pendingRole == RoleUnselectItem) {
        model->setData(index, m_pendingValue, m_pendingRole);
        return;
    }
    if (m_pendingRole != RoleRename)
        return;
    model->setData(index, m_pendingValue, RoleRename);
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    int const tile = m_pendingValue.value<ItemRenameInfo>().index;
    bool const known = row && tile >= 0 && static_cast<std::size_t>(tile) < row->GetAllData().size();
    DataModel const* item = known ? row->GetData(static_cast<std::size_t>(tile)) : nullptr;
    if (item)
        PostNewAlbumState({item->id});
}

// The receiver can reset the grid model, which deletes this row: the signal leaves on the next turn.
void ItemRowTiles::PostNewAlbumState(std::vector<QString> ids) const
{
    QPointer<ItemRowTiles const> self(this);
    QTimer::singleShot(0, this, [self, ids = std::move(ids)] {
        if (self)
            emit self->updateNewAlbumState(ids);
    });
}

} // namespace Kelvor::Brisken
