#pragma once

#include "BriskenUI/Model/IItemAlbumPreview.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// The album chooser: a "Create new album" tile and one tile per album outside the archive.
class ModelAllAlbumsPreviewSimple : public QAbstractListModel {
public:
    static QSize const ICON_SIZE;

    ModelAllAlbumsPreviewSimple(std::shared_ptr<IDataSource> const& source, QObject* parent);
    ~ModelAllAlbumsPreviewSimple() override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;

private:
    std::shared_ptr<IDataSource> m_source;
    std::unique_ptr<std::vector<DataModel>> m_albums;
    std::vector<std::unique_ptr<IItemAlbumPreview>> m_items;
};

} // namespace Kelvor::Brisken
