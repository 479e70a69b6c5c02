/*
 * Builds a horizontal line of tiles for one model row, lets the line be reused for another row,
 * and passes on what its tiles report. Selection and rename become model edits: the role and value
 * are stored, editingFinished goes out, and getData then writes them. The other tile actions leave
 * as signals that carry the item or its id, and the constructor registers those signals with the
 * objects connector. A tile index is a position in m_tiles, so an item without a tile still keeps
 * its slot.
 */
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/TileButtonBase.h"
#include "BriskenUI/UI/Tiles/TileFactory.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

namespace Kelvor::Brisken {

using R = ItemRowTiles;

ItemRowTiles::ItemRowTiles(IUIController const& controller, QModelIndex const& index, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()), m_controller(controller)
{
    RegisterCommands();
    Setup(index);
}

void ItemRowTiles::RegisterCommands()
{
    namespace Id = IObjectsConnectorID;
    namespace Shared = BriskenInt::IObjectsConnectorID;
    // SIGNAL() makes a string of each signature, so a mismatch with the header shows up at run
    // time and not when compiling. A signal whose parameters change there has to change here too.
    std::pair<QString const&, char const*> const commands[] = {
        {Id::ADD_DATA_TO_TAG_DIALOG, SIGNAL(addDataToTag(LaunchMode, const std::vector<QString>&))},
        {Id::ADD_PHOTO_TO_ALBUM, SIGNAL(addToAlbum(LaunchMode, const std::vector<QString>&))},
        {Id::BRISKEN_NOTIFY, SIGNAL(notify(BriskenEvent&))},
        {Id::EXPLORE_DATA, SIGNAL(exploreData(LaunchMode, const DataModels&))},
        {Id::EXPORT_DATA, SIGNAL(exportData(LaunchMode, const std::vector<QString>&))},
        {Id::FIND_FILE, SIGNAL(findFile(LaunchMode, const DataModel&))},
        {Id::OPEN_SELECTED_WITH_EDITOR, SIGNAL(openWithMarbleo(LaunchMode, const DataModel&))},
        {Id::REMOVE_TAG_FROM_DATA, SIGNAL(removeTagFromData(LaunchMode, const std::vector<QString>&))},
        {Id::RENAME_DATA, SIGNAL(renameData(LaunchMode, const DataModels&))},
        {Id::SET_FAVORITE, SIGNAL(setFavorite(LaunchMode, const DataModels&, bool))},
        {Id::SHOW_ALBUM_INFO, SIGNAL(showAlbumInfo(LaunchMode, const DataModel&, ITileRenamable*))},
        {Id::SHOW_DATA_INFO, SIGNAL(showDataInfo(LaunchMode, const DataModel&))},
        {Id::SHOW_DUPLICATE_DIALOG_SINGLE, SIGNAL(showDuplicateDialog(LaunchMode, DataModels))},
        {Shared::DELETE_DATA, SIGNAL(deleteData(LaunchMode, const DataModels&, bool))},
        {Shared::DELETE_DATA_PERMANENTLY, SIGNAL(deleteDataPermanently(LaunchMode, const DataModels&, bool))},
        {Shared::RESTORE_DATA, SIGNAL(restoreData(LaunchMode, const DataModels&, bool))},
    };
    for (auto const& [channel, signal] : commands)
        Util::ObjectsConnector::registerEmitter(channel, this, signal, false);
    // This channel stays out of the table because the loop above passes false for each of its
    // entries, and this one needs true.
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::UPDATE_NEW_ALBUM_STATE, this,
                                            SIGNAL(updateNewAlbumState(const std::vector<QString>&)), true);
}

void ItemRowTiles::Setup(QModelIndex const& index)
{
    m_tiles.clear();
    auto* layout = new QHBoxLayout(this);
    // An index without a model gives a line with no tiles. A negative count becomes 0, since the
    // cast below would turn it into a huge size to reserve.
    m_tileCount = index.model() ? std::max(0, index.data(RoleCount).toInt()) : 0;
    m_tiles.reserve(static_cast<std::size_t>(m_tileCount));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The spacer has to be in the layout before the first AddTile, which counts on it being the
    // last entry. It takes the width that a short line leaves over, so the tiles stay together at
    // the start of the line.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (int i = 0; i < m_tileCount; ++i)
        AddTile(index, i);
    if (index.model())
        MarkQualityStar(index);
}

// Tiles go before the closing spacer.
void ItemRowTiles::AddTile(QModelIndex const& index, int tileIndex)
{
    // The slot is filled even when the factory returns null, so that m_tiles[i] keeps matching
    // item i of the row.
    m_tiles.push_back(TileFactory::Create(m_controller, index, tileIndex, this));
    if (!m_tiles.back())
        return;
    ConnectTile(m_tiles.back());
    auto* rowLayout = static_cast<QHBoxLayout*>(layout());
    // The position comes from the layout and not from tileIndex, because a null slot has no layout
    // entry. With two tiles and the spacer, count() is 3 and the new tile goes in at 2, right
    // before the spacer.
    rowLayout->insertWidget(rowLayout->count() - 1, m_tiles.back(), 0);
}

// Keeps the leading tiles that suit the new row and rebuilds the line from the first one that does
// not. Tiles of types A, A, B against a row of A, B, B keep tile 0; tiles 1 and 2 are deleted and
// made anew, although the last type matches.
void ItemRowTiles::Rebind(QModelIndex const& index)
{
    // An edit left from the earlier line must go, or a later getData would write it to the new
    // row.
    m_pendingRole = 0;
    m_pendingValue = QVariant();
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    int const count = row ? std::max(0, index.data(RoleCount).toInt()) : 0;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        bool const wanted = i < static_cast<std::size_t>(count);
        TileButtonBase* tile = m_tiles[i];
        // The order of the tests matters: `wanted` implies a non-null row and an index within its
        // count, and GetData is read only once the tile has its data. A null slot fails the test
        // and is rebuilt like a tile of another type.
        bool const fits = tile && wanted && tile->IsDataReady() && tile->GetData().type == row->GetItemType(i);
        if (fits) {
            tile->Recycle();
            continue;
        }
        // Tiles that the line does not need, or of another type, go; the line makes its own below.
        for (std::size_t rest = i; rest < m_tiles.size(); ++rest)
            delete m_tiles[rest].data();
        // A deleted widget leaves its layout by itself, so the spacer is last again and just the
        // empty slots remain to be dropped. The loop below then numbers its tiles from i.
        m_tiles.resize(i);
        break;
    }
    // AddTile adds a slot even without a tile, so each turn brings the size one closer to the
    // count.
    while (static_cast<int>(m_tiles.size()) < count)
        AddTile(index, static_cast<int>(m_tiles.size()));
    m_tileCount = count;
    MarkQualityStar(index);
}

int ItemRowTiles::TileCount() const
{
    return m_tileCount;
}

// Returns null for an index out of range, for a slot that never had a tile and for a tile that was
// deleted in the meantime.
TileButtonBase* ItemRowTiles::Tile(int tileIndex) const
{
    if (tileIndex < 0 || static_cast<std::size_t>(tileIndex) >= m_tiles.size())
        return nullptr;
    return m_tiles[static_cast<std::size_t>(tileIndex)];
}

void ItemRowTiles::ConnectTile(TileButtonBase* tile)
{
    using T = TileButtonBase;
    using R = ItemRowTiles;
    // Direct connections make selection and rename run inside the tile's own emit: when it
    // returns, the edit is stored and editingFinished has gone out.
    connect(
        tile, &T::selectChanged, tile, [this](int i, bool on) { OnSelectChanged(i, on); }, Qt::DirectConnection);
    connect(
        tile, &T::rename, tile, [this](ItemRenameInfo const& info) { OnRename(info); }, Qt::DirectConnection);
    // The default connection is direct as well between widgets of the same thread, so these slots
    // still run inside the tile's signal. Those whose receivers could destroy the tile therefore
    // defer their work through PostWithItem.
    connect(tile, &T::addDataTagClicked, this, &R::OnAddTagClicked);
    connect(tile, &T::addToAlbumClicked, this, &R::OnAddToAlbum);
    connect(tile, &T::albumInfoClicked, this, &R::OnAlbumInfoClicked);
    connect(tile, &T::dataInfoClicked, this, &R::OnDataInfoClicked);
    connect(tile, &T::deleteClicked, this, &R::OnDeleted);
    connect(tile, &T::deletePermanentlyClicked, this, &R::OnDeletedPermanently);
    connect(tile, &T::doubleclicked, this, &R::OnActivated);
    connect(tile, &T::duplicateClicked, this, &R::OnDuplicateClicked);
    connect(tile, &T::exploreFileClicked, this, &R::OnExploreFileClicked);
    connect(tile, &T::exportClicked, this, &R::OnExported);
    connect(tile, &T::favoriteChanged, this, &R::OnFavoriteChanged);
    connect(tile, &T::findFileClicked, this, &R::OnFindFileClicked);
    connect(tile, &T::openPhotoInFullScreen, this, &R::OnOpenPhotoInFullScreenClicked);
    connect(tile, &T::openWithMarbleoClicked, this, &R::OnOpenWithMarbleoClicked);
    connect(tile, &T::removeDataTagClicked, this, &R::OnRemoveTagClicked);
    connect(tile, &T::renameDataClicked, this, &R::OnRenameDataClicked);
    connect(tile, &T::restoreClicked, this, &R::OnRestored);
}

// In the similar-photos screen the first tile of each group carries the quality star.
void ItemRowTiles::MarkQualityStar(QModelIndex const& index)
{
    // An empty line returns before the model is used. Rebind relies on this for an index without a
    // model, as its count is then 0 and no tile is left.
    if (m_tiles.empty() || !m_tiles.front())
        return;
    // For row 0 this asks for row -1; an invalid answer counts as having no line of tiles before.
    QModelIndex const previous = index.model()->index(index.row() - 1, 0);
    // A line opens its group when the model row before it is not a line of tiles. With rows
    // header, line, line, header, line, the lines at rows 1 and 4 qualify and the one at row 2
    // does not.
    bool const followsRow =
        previous.isValid() && previous.data(RoleItemType).value<IItemModelPreview::Type>() == IItemModelPreview::Row;
    if (!followsRow && m_controller.GetCurrentState() == BriskenState::ViewSimilarPhotos)
        m_tiles.front()->SetQualityStar(true);
}

void ItemRowTiles::setData(QModelIndex const& index)
{
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    // Without a row the tiles keep what they show.
    if (!row)
        return;
    auto const flags = index.data(RoleSelectedIndices).value<std::vector<bool>>();
    std::size_t const count = row->GetCount();
    // A row that the next page of its group filled up shows the tiles it gained.
    if (m_tiles.size() < count) {
        // The line only grows here; taking away tiles that a shorter row does not need is left to
        // Rebind.
        while (m_tiles.size() < count)
            AddTile(index, static_cast<int>(m_tiles.size()));
        m_tileCount = static_cast<int>(count);
    }
    // Both bounds are needed, since the row may hold fewer items than the line has tiles.
    for (std::size_t i = 0; i < m_tiles.size() && i < count; ++i) {
        TileButtonBase* tile = m_tiles[i];
        if (!tile)
            continue;
        tile->SetData(row->GetData(i));
        // A tile beyond the end of the flags counts as unselected: with 5 tiles and 3 flags, tiles
        // 3 and 4 are cleared.
        tile->SetSelected(i < flags.size() && flags[i]);
    }
}

// The pointer leads into the tile's own data, so it must not be kept across anything that may
// refill or delete the tile. Callers copy what they need before they emit or post.
DataModel const* ItemRowTiles::ItemOf(int tileIndex) const
{
    TileButtonBase const* tile = Tile(tileIndex);
    return tile && tile->IsDataReady() ? &tile->GetData() : nullptr;
}

void ItemRowTiles::SelectAndNotify(LaunchMode launchMode, int tileIndex, int eventType)
{
    DataModel const* item = ItemOf(tileIndex);
    if (!item)
        return;
    // The id is copied first because OnSelectChanged emits, and what follows from that may refill
    // or delete the tile that `item` points into.
    QString const id = item->id;
    OnSelectChanged(tileIndex, true);
    // The event lives on this stack frame and goes out by reference, so receivers must be done
    // with it when emit returns.
    BriskenEvent event(static_cast<BriskenEvent::EventType>(eventType),
                       {{BriskenEvent::KEY_ID, id}, {BriskenEvent::KEY_LAUNCH_MODE, static_cast<int>(launchMode)}});
    emit notify(event);
}

void ItemRowTiles::OnActivated(LaunchMode launchMode, int tileIndex)
{
    SelectAndNotify(launchMode, tileIndex, BriskenEvent::PreviewItemClicked);
}

void ItemRowTiles::OnOpenPhotoInFullScreenClicked(LaunchMode launchMode, int tileIndex)
{
    SelectAndNotify(launchMode, tileIndex, BriskenEvent::OpenPhotoInFullScreen);
}

// Receivers of these commands may open a dialog or reset the grid model, which deletes this row and
// its tiles: the command leaves on the next turn with a copy of the item, and only while the row lives.
void ItemRowTiles::PostWithItem(int tileIndex, std::function<void(ItemRowTiles&, DataModel const&)> send)
{
    // A tile without an item drops the command here, and nothing is posted.
    DataModel const* item = ItemOf(tileIndex);
    if (!item)
        return;
    QPointer<ItemRowTiles> self(this);
    // The item is taken now and not when the timer fires, since the tile may have been given
    // another item by then and the command concerns the one that was clicked.
    QTimer::singleShot(0, this, [self, copy = *item, send = std::move(send)] {
        if (self)
            send(*self, copy);
    });
}

// The signal takes a list, so a click on one tile sends a list of one id. The other commands that
// work on lists do the same with an id or an item.
void ItemRowTiles::OnAddTagClicked(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.addDataToTag(launchMode, {item.id}); });
}

void ItemRowTiles::OnAddToAlbum(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.addToAlbum(launchMode, {item.id}); });
}

void ItemRowTiles::OnAlbumInfoClicked(LaunchMode launchMode, int tileIndex)
{
    // The row can outlive this tile, for instance when Rebind deletes it before the timer fires.
    // The QPointer then reads null, and the receiver gets the item with a null tile.
    QPointer<TileButtonBase> tile = Tile(tileIndex);
    PostWithItem(tileIndex, [launchMode, tile](R& row, DataModel const& item) {
        emit row.showAlbumInfo(launchMode, item, tile ? static_cast<ITileRenamable*>(tile.data()) : nullptr);
    });
}

void ItemRowTiles::OnDataInfoClicked(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex, [launchMode](R& row, DataModel const& item) { emit row.showDataInfo(launchMode, item); });
}

// The final true is the signal's `undoable` argument.
void ItemRowTiles::OnDeleted(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.deleteData(launchMode, {item}, true); });
}

void ItemRowTiles::OnDeletedPermanently(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex, [launchMode](R& row, DataModel const& item) {
        emit row.deleteDataPermanently(launchMode, {item}, true);
    });
}

void ItemRowTiles::OnDuplicateClicked(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.showDuplicateDialog(launchMode, {item}); });
}

// Emits at once instead of posting. The list holds its own copy of the item, so the argument does
// not refer to the tile's data while receivers run.
void ItemRowTiles::OnExploreFileClicked(LaunchMode launchMode, int tileIndex)
{
    if (DataModel const* item = ItemOf(tileIndex))
        emit exploreData(launchMode, DataModels{*item});
}

void ItemRowTiles::OnExported(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.exportData(launchMode, {item.id}); });
}

void ItemRowTiles::OnFindFileClicked(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex, [launchMode](R& row, DataModel const& item) { emit row.findFile(launchMode, item); });
}

void ItemRowTiles::OnOpenWithMarbleoClicked(LaunchMode launchMode, int tileIndex)
{
    // The explicit copy matters because the signal takes a reference: passing *item would hand out
    // the tile's own data.
    if (DataModel const* item = ItemOf(tileIndex))
        emit openWithMarbleo(launchMode, DataModel(*item));
}

void ItemRowTiles::OnRemoveTagClicked(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.removeTagFromData(launchMode, {item.id}); });
}

void ItemRowTiles::OnRenameDataClicked(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex, [launchMode](R& row, DataModel const& item) { emit row.renameData(launchMode, {item}); });
}

void ItemRowTiles::OnRestored(LaunchMode launchMode, int tileIndex)
{
    PostWithItem(tileIndex,
                 [launchMode](R& row, DataModel const& item) { emit row.restoreData(launchMode, {item}, true); });
}

// The new state travels as a separate argument; the copied item is sent just as the tile holds it.
void ItemRowTiles::OnFavoriteChanged(LaunchMode launchMode, int tileIndex, bool isChecked)
{
    if (DataModel const* item = ItemOf(tileIndex))
        emit setFavorite(launchMode, DataModels{*item}, isChecked);
}

void ItemRowTiles::updateContentGeometry(int width, int height, QMargins const& margins, int spacing)
{
    setFixedHeight(height + margins.bottom());
    // AddTile sets no size, so a line that gained tiles needs this call again.
    for (auto const& tile : m_tiles) {
        if (tile)
            tile->setFixedSize(width, height);
    }
    if (auto* rowLayout = layout()) {
        rowLayout->setContentsMargins(margins);
        rowLayout->setSpacing(spacing);
    }
}

// The role says on or off and the value says which tile: clearing tile 2 stores RoleUnselectItem
// with 2. Both must be set before the emit, because getData reads them when the edit is committed.
void ItemRowTiles::OnSelectChanged(int tileIndex, bool selected)
{
    m_pendingRole = selected ? RoleSelectItem : RoleUnselectItem;
    m_pendingValue = tileIndex;
    emit editingFinished(this);
}

void ItemRowTiles::OnRename(ItemRenameInfo const& info)
{
    m_pendingRole = RoleRename;
    // The variant holds a copy, so `info` need not live beyond this call.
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
    // The row is read after the rename has been written, so the id that is posted is the one the
    // model gives from then on.
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    int const tile = m_pendingValue.value<ItemRenameInfo>().index;
    // The index comes from the rename info and not from this line, so it is checked against the
    // row before GetId uses it.
    bool const known = row && tile >= 0 && static_cast<std::size_t>(tile) < row->GetCount();
    if (known)
        PostNewAlbumState({row->GetId(static_cast<std::size_t>(tile))});
}

// The receiver can reset the grid model, which deletes this row: the signal leaves on the next turn.
void ItemRowTiles::PostNewAlbumState(std::vector<QString> ids) const
{
    QPointer<ItemRowTiles const> self(this);
    // The ids move into the closure because the caller's list is gone by the time the timer fires.
    QTimer::singleShot(0, this, [self, ids = std::move(ids)] {
        if (self)
            emit self->updateNewAlbumState(ids);
    });
}

} // namespace Kelvor::Brisken
