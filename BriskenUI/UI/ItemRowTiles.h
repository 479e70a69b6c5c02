#pragma once

#include "BriskenUI/UI/IItem.h"

#include <QFrame>
#include <QVariant>

#include <vector>

namespace Kelvor::Brisken {

class IUIController;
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

signals:
    void editingFinished(ItemRowTiles*);
    void updateNewAlbumState(const std::vector<QString>&) const;

public slots:
    void OnSelectChanged(int tileIndex, bool selected);
    void OnRename(const Kelvor::Brisken::ItemRenameInfo& info);

private:
    void Setup(QModelIndex const& index);
    void PostNewAlbumState(std::vector<QString> ids) const;

    int m_tileCount = 0;
    int m_pendingRole = 0;
    QVariant m_pendingValue;
    IUIController const& m_controller;
};

} // namespace Kelvor::Brisken
