#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

class QAction;

namespace Kelvor::Brisken {

// Roles of the duplicate group model; the duplicates dialog marks and removes rows through them.
enum DuplicateRole {
    DuplicateRoleActions = Qt::UserRole,
    DuplicateRoleContextRow = Qt::UserRole + 1,
    DuplicateRoleCount = Qt::UserRole + 2,
    DuplicateRoleRemoveMarked = Qt::UserRole + 3,
    DuplicateRoleId = Qt::UserRole + 4,
    DuplicateRoleMarked = Qt::UserRole + 5,
    DuplicateRolePath = Qt::UserRole + 6,
    DuplicateRoleSetMarked = Qt::UserRole + 8,
};

// The list model of one group of identical photos, the reference photo first.
class ModelDuplicate : public QAbstractListModel {
    Q_OBJECT
public:
    ModelDuplicate(std::vector<DataModel> const& group, QObject* parent);
    ~ModelDuplicate() override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

public slots:
    void OnCopyToClipboard(bool);
    void OnExplore(bool);

signals:
    void explore(LaunchMode mode, DataModels const& items);

private:
    QVariant RowData(int row, int role) const;
    QVariant ModelData(int role) const;
    void RemoveMarked();

    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Kelvor::Brisken
