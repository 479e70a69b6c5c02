/*
 * Holds a line of tiles in the order of the items of one model row. The constructor makes the
 * tiles, setData fills them, and updateContentGeometry sizes them; a line that is reused goes
 * through Rebind first and setData after it. Tiles call the slots with their index in the line,
 * and a slot either stores an edit for getData to write or emits a command with the item's data.
 */
#pragma once

#include "BriskenUI/UI/Tiles/IItem.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QFrame>
#include <QPointer>
#include <QVariant>

#include <functional>

#include <vector>

namespace Kelvor::Brisken {

// Declarations are enough here, as the class handles these types through pointers and references;
// the source file includes what it needs to use them.
class BriskenEvent;
class ITileRenamable;
class IUIController;
class TileButtonBase;
struct ItemRenameInfo;

// One line of tiles of the tile grid. It turns what its tiles report into model edits, which the
// delegate commits through editingFinished and getData.
class ItemRowTiles : public QFrame, public virtual IItem {
    Q_OBJECT
public:
    // The index is read during construction and not stored by the line, since model rows can move;
    // the later calls each get a current one.
    ItemRowTiles(IUIController const& controller, QModelIndex const& index, QWidget* parent);

    void setData(QModelIndex const& index) override;
    // Writes the edit stored last, so it belongs after editingFinished; with no edit stored it
    // leaves the model alone.
    void getData(QAbstractItemModel* model, QModelIndex const& index) const override;
    void updateContentGeometry(int width, int height, QMargins const& margins, int spacing) override;
    // Makes a row that scrolled out ready for another line: as many tiles as the line has, each as
    // a new one; setData then shows the line's items.
    void Rebind(QModelIndex const& index);

    // Counts slots, null ones included, so Tile can return null for an index below this number.
    int TileCount() const;
    // Null for a slot whose item has no tile.
    TileButtonBase* Tile(int tileIndex) const;

signals:
    // Carries the line itself, so that the receiver knows which editor to commit.
    void editingFinished(ItemRowTiles*);
    void notify(BriskenEvent& event) const;
    // Const because it is emitted on behalf of getData, which is const.
    void updateNewAlbumState(const std::vector<QString>&) const;
    // moc keeps parameter types as they are spelled, and the strings in RegisterCommands must
    // match that: LaunchMode here, not the name with its namespaces.
    void addDataToTag(LaunchMode launchMode, const std::vector<QString>& ids);
    void addToAlbum(LaunchMode launchMode, const std::vector<QString>& ids);
    void deleteData(LaunchMode launchMode, const DataModels& items, bool undoable);
    void deleteDataPermanently(LaunchMode launchMode, const DataModels& items, bool undoable);
    void exploreData(LaunchMode launchMode, const DataModels& items);
    void exportData(LaunchMode launchMode, const std::vector<QString>& ids);
    void findFile(LaunchMode launchMode, const DataModel& item);
    void openWithMarbleo(LaunchMode launchMode, const DataModel& item);
    void removeTagFromData(LaunchMode launchMode, const std::vector<QString>& ids);
    void renameData(LaunchMode launchMode, const DataModels& items);
    void restoreData(LaunchMode launchMode, const DataModels& items, bool undoable);
    void setFavorite(LaunchMode launchMode, const DataModels& items, bool favoriteValue);
    // The tile is null when it was deleted before the signal went out.
    void showAlbumInfo(LaunchMode launchMode, const DataModel& item, ITileRenamable* tile);
    void showDataInfo(LaunchMode launchMode, const DataModel& item);
    void showDuplicateDialog(LaunchMode launchMode, DataModels items);

public slots:
    void OnSelectChanged(int tileIndex, bool selected);
    void OnRename(const Kelvor::Brisken::ItemRenameInfo& info);
    void OnActivated(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnAddTagClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnAddToAlbum(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnAlbumInfoClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnDataInfoClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnDeleted(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnDeletedPermanently(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnDuplicateClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnExploreFileClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnExported(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnFavoriteChanged(Kelvor::Brisken::LaunchMode launchMode, int tileIndex, bool isChecked);
    void OnFindFileClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnOpenWithMarbleoClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnOpenPhotoInFullScreenClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnRemoveTagClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnRenameDataClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnRestored(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);

private:
    void Setup(QModelIndex const& index);
    void PostNewAlbumState(std::vector<QString> ids) const;
    void RegisterCommands();
    void ConnectTile(TileButtonBase* tile);
    void AddTile(QModelIndex const& index, int tileIndex);
    // The event type is an int because an enum nested in BriskenEvent cannot be named from a
    // forward declaration.
    void SelectAndNotify(LaunchMode launchMode, int tileIndex, int eventType);
    // Runs `send` with a copy of the tile's item on the next event-loop turn, while the row lives.
    void PostWithItem(int tileIndex, std::function<void(ItemRowTiles&, DataModel const&)> send);
    void MarkQualityStar(QModelIndex const& index);
    DataModel const* ItemOf(int tileIndex) const;

    // One slot per item. QPointer turns null when a tile is deleted elsewhere, so a slot is tested
    // before use.
    std::vector<QPointer<TileButtonBase>> m_tiles;

    int m_tileCount = 0;
    // 0 stands for no edit; there is room for one, and a newer report replaces it.
    int m_pendingRole = 0;
    QVariant m_pendingValue;
    // Held by reference, so the controller must outlive the line.
    IUIController const& m_controller;
};

} // namespace Kelvor::Brisken
