#pragma once

#include "BriskenUI/UI/IItem.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QFrame>
#include <QPointer>
#include <QVariant>

#include <vector>

namespace Kelvor::Brisken {

class BriskenEvent;
class IUIController;
class TileButtonBase;
struct ItemRenameInfo;

// One line of tiles of the tile grid. It turns what its tiles report into model edits, which the
// delegate commits through editingFinished and getData.
class ItemRowTiles : public QFrame, public virtual IItem {
    Q_OBJECT
public:
    ItemRowTiles(IUIController const& controller, QModelIndex const& index, QWidget* parent);

    void setData(QModelIndex const& index) override;
    void getData(QAbstractItemModel* model, QModelIndex const& index) const override;
    void updateContentGeometry(int width, int height, QMargins const& margins, int spacing) override;

    int TileCount() const;
    // Null for a slot whose item has no tile.
    TileButtonBase* Tile(int tileIndex) const;

signals:
    void editingFinished(ItemRowTiles*);
    void notify(BriskenEvent& event) const;
    void updateNewAlbumState(const std::vector<QString>&) const;
    void deleteData(LaunchMode launchMode, const DataModels& items, bool undoable);
    void findFile(LaunchMode launchMode, const DataModel& item);
    void setFavorite(LaunchMode launchMode, const DataModels& items, bool favoriteValue);

public slots:
    void OnSelectChanged(int tileIndex, bool selected);
    void OnRename(const Kelvor::Brisken::ItemRenameInfo& info);
    void OnActivated(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnDeleted(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);
    void OnFavoriteChanged(Kelvor::Brisken::LaunchMode launchMode, int tileIndex, bool isChecked);
    void OnFindFileClicked(Kelvor::Brisken::LaunchMode launchMode, int tileIndex);

private:
    void Setup(QModelIndex const& index);
    void PostNewAlbumState(std::vector<QString> ids) const;
    void ConnectTile(TileButtonBase* tile);
    void MarkQualityStar(QModelIndex const& index);
    DataModel const* ItemOf(int tileIndex) const;

    std::vector<QPointer<TileButtonBase>> m_tiles;

    int m_tileCount = 0;
    int m_pendingRole = 0;
    QVariant m_pendingValue;
    IUIController const& m_controller;
};

} // namespace Kelvor::Brisken
