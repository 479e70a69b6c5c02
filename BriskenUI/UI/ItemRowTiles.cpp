/*
 * Holds one model row of the photo grid as a line of tile widgets and carries data both ways.
 * setData fills the tiles from the model's row object. Selecting or renaming stores a pending role
 * and value and emits editingFinished, after which getData writes that pair to the model. Other
 * tile actions leave as signals registered with ObjectsConnector. Signals whose receivers may
 * delete this row are sent on a later turn of the event loop, with copies of what they need.
 */
#include "BriskenUI/UI/ItemRowTiles.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/TileButtonBase.h"
#include "BriskenUI/UI/TileFactory.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"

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
    using Util::ObjectsConnector;
    // SIGNAL turns each signature into text, so a change to one of these signals has to be
    // repeated here by hand; the compiler does not compare them.
    ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::FIND_FILE, this,
                                      SIGNAL(findFile(LaunchMode, const DataModel&)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::SET_FAVORITE, this,
                                      SIGNAL(setFavorite(LaunchMode, const DataModels&, bool)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::UPDATE_NEW_ALBUM_STATE, this,
                                      SIGNAL(updateNewAlbumState(const std::vector<QString>&)), true);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DELETE_DATA, this,
                                      SIGNAL(deleteData(LaunchMode, const DataModels&, bool)), false);
    Setup(index);
}

// Needs a frame without a layout, because the new one installs itself only then. An index without
// a model gives a row with no tiles, and a negative count is treated as 0.
void ItemRowTiles::Setup(QModelIndex const& index)
{
    m_tiles.clear();
    auto* layout = new QHBoxLayout(this);
    m_tileCount = index.model() ? std::max(0, index.data(RoleCount).toInt()) : 0;
    m_tiles.reserve(static_cast<std::size_t>(m_tileCount));
    for (int i = 0; i < m_tileCount; ++i) {
        // A null result is kept in the vector, so that a tile's position there stays equal to its
        // tile index.
        m_tiles.push_back(TileFactory::Create(m_controller, index, i, this));
        if (!m_tiles.back())
            continue;
        ConnectTile(m_tiles.back());
        layout->addWidget(m_tiles.back(), 0);
    }
    if (index.model())
        MarkQualityStar(index);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The expanding spacer takes up the spare width and keeps the tiles together on the left.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

int ItemRowTiles::TileCount() const
{
    // Counts positions, including those for which the factory returned no tile.
    return m_tileCount;
}

TileButtonBase* ItemRowTiles::Tile(int tileIndex) const
{
    if (tileIndex < 0 || static_cast<std::size_t>(tileIndex) >= m_tiles.size())
        return nullptr;
    return m_tiles[static_cast<std::size_t>(tileIndex)];
}

void ItemRowTiles::ConnectTile(TileButtonBase* tile)
{
    // The direct connection means the selection has been passed on before the tile's emit returns.
    connect(
        tile, &TileButtonBase::selectChanged, tile, [this](int i, bool on) { OnSelectChanged(i, on); },
        Qt::DirectConnection);
    connect(tile, &TileButtonBase::doubleclicked, this, &ItemRowTiles::OnActivated);
    connect(tile, &TileButtonBase::deleteClicked, this, &ItemRowTiles::OnDeleted);
    connect(tile, &TileButtonBase::favoriteChanged, this, &ItemRowTiles::OnFavoriteChanged);
    connect(tile, &TileButtonBase::findFileClicked, this, &ItemRowTiles::OnFindFileClicked);
}

// In the similar-photos screen the first tile of each group carries the quality star.
void ItemRowTiles::MarkQualityStar(QModelIndex const& index)
{
    if (m_tiles.empty() || !m_tiles.front())
        return;
    // For row 0 this index is invalid, which counts as following no row. If model row 4 is not of
    // type Row while 5 and 6 are, only row 5 gets a star on its first tile.
    QModelIndex const previous = index.model()->index(index.row() - 1, 0);
    bool const followsRow =
        previous.isValid() && previous.data(RoleItemType).value<IItemModelPreview::Type>() == IItemModelPreview::Row;
    if (!followsRow && m_controller.GetCurrentState() == BriskenState::ViewSimilarPhotos)
        m_tiles.front()->SetQualityStar(true);
}

// Refills the existing tiles and never adds or removes one: with 5 tiles and 3 items, the last two
// tiles keep what they had. Without a row object nothing changes.
void ItemRowTiles::setData(QModelIndex const& index)
{
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    if (!row)
        return;
    auto const flags = index.data(RoleSelectedIndices).value<std::vector<bool>>();
    std::size_t const count = row->GetAllData().size();
    for (std::size_t i = 0; i < m_tiles.size() && i < count; ++i) {
        TileButtonBase* tile = m_tiles[i];
        DataModel const* item = row->GetData(i);
        if (!tile || !item)
            continue;
        tile->SetData(*item);
        // The flags may be shorter than the row; a tile without a flag is shown as not selected.
        tile->SetSelected(i < flags.size() && flags[i]);
    }
}

// Gives null for an index out of range, a missing tile or one whose data is not ready. The item
// still belongs to the tile, so handlers copy what they need before anything can refill or delete
// it.
DataModel const* ItemRowTiles::ItemOf(int tileIndex) const
{
    TileButtonBase const* tile = Tile(tileIndex);
    return tile && tile->IsDataReady() ? &tile->GetData() : nullptr;
}

void ItemRowTiles::OnActivated(LaunchMode launchMode, int tileIndex)
{
    DataModel const* item = ItemOf(tileIndex);
    if (!item)
        return;
    // Copied before the selection is sent, because editingFinished may lead to a setData call that
    // changes the item behind the pointer.
    QString const id = item->id;
    // Opening an item also selects it, so the model has the selection before receivers of notify
    // look at it.
    OnSelectChanged(tileIndex, true);
    BriskenEvent event(BriskenEvent::PreviewItemClicked,
                       {{BriskenEvent::KEY_ID, id}, {BriskenEvent::KEY_LAUNCH_MODE, static_cast<int>(launchMode)}});
    emit notify(event);
}

// The receiver may open a dialog or reset the grid model, which deletes this row: the command
// leaves on the next turn with a copy of the item, and only while the row still exists.
void ItemRowTiles::OnDeleted(LaunchMode launchMode, int tileIndex)
{
    DataModel const* item = ItemOf(tileIndex);
    if (!item)
        return;
    QPointer<ItemRowTiles> self(this);
    QTimer::singleShot(0, this, [self, launchMode, items = DataModels{*item}] {
        if (self)
            emit self->deleteData(launchMode, items, true);
    });
}

// Waits for the next turn with its own copy of the item, for the same reason as OnDeleted.
void ItemRowTiles::OnFindFileClicked(LaunchMode launchMode, int tileIndex)
{
    DataModel const* item = ItemOf(tileIndex);
    if (!item)
        return;
    QPointer<ItemRowTiles> self(this);
    QTimer::singleShot(0, this, [self, launchMode, copy = *item] {
        if (self)
            emit self->findFile(launchMode, copy);
    });
}

void ItemRowTiles::OnFavoriteChanged(LaunchMode launchMode, int tileIndex, bool isChecked)
{
    // Sent at once, unlike delete and find; the temporary list lasts until the emit returns.
    if (DataModel const* item = ItemOf(tileIndex))
        emit setFavorite(launchMode, DataModels{*item}, isChecked);
}

// Width and height are those of one tile, not of the row: 200 and 150 with a bottom margin of 10
// make each tile 200 by 150 and the row 160 high.
void ItemRowTiles::updateContentGeometry(int width, int height, QMargins const& margins, int spacing)
{
    setFixedHeight(height + margins.bottom());
    for (auto const& tile : m_tiles) {
        if (tile)
            tile->setFixedSize(width, height);
    }
    if (auto* rowLayout = layout()) {
        rowLayout->setContentsMargins(margins);
        rowLayout->setSpacing(spacing);
    }
}

void ItemRowTiles::OnSelectChanged(int tileIndex, bool selected)
{
    // Role and value must be in place before the signal, since getData reads them when the edit is
    // committed. The role says whether to select or unselect, and the value is only the tile
    // index.
    m_pendingRole = selected ? RoleSelectItem : RoleUnselectItem;
    m_pendingValue = tileIndex;
    emit editingFinished(this);
}

void ItemRowTiles::OnRename(ItemRenameInfo const& info)
{
    m_pendingRole = RoleRename;
    // A rename carries the whole info object, from which getData later takes the tile index.
    m_pendingValue = QVariant::fromValue(info);
    emit editingFinished(this);
}

void ItemRowTiles::getData(QAbstractItemModel* model, QModelIndex const& index) const
{
    if (m_pendingRole == RoleSelectItem || m_pendingRole == RoleUnselectItem) {
        model->setData(index, m_pendingValue, m_pendingRole);
        return;
    }
    // With none of the three known roles pending, the model is left untouched.
    if (m_pendingRole != RoleRename)
        return;
    model->setData(index, m_pendingValue, RoleRename);
    // The row is read after the rename was written, so the id comes from the model's state at that
    // point.
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    int const tile = m_pendingValue.value<ItemRenameInfo>().index;
    // The tile index comes from the rename info and is checked against the row's present size
    // before use: with 3 items, only 0 to 2 pass, and otherwise no album update is sent.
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
