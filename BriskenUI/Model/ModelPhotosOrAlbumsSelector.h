#pragma once

#include "BriskenDataSource/DataSource/IDataSource.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// The children of one item labelled "Photo" or "Albums", and the row that starts selected.
class ModelPhotosOrAlbumsSelector : public QAbstractListModel {
public:
    static char const* const ALL_PHOTO;
    static char const* const ALL_ALBUMS;

    enum Role { RoleSelectedRow = Qt::UserRole + 1, RoleId };

    ModelPhotosOrAlbumsSelector(std::shared_ptr<IDataSource> const& source, QString const& parentId,
                                QString const& selectedId, QObject* parent);

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;

    // Reads the children again and announces the row of `id` (of the selected item when empty).
    void Refresh(QString const& id);

private:
    void Setup();
    int RowOf(QString const& id) const;

    std::shared_ptr<IDataSource> m_source;
    QString m_parentId;
    QString m_selectedId;
    std::vector<DataModel> m_children;
};

} // namespace Kelvor::Brisken
