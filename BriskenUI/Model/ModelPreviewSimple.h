#pragma once

#include "BriskenInt/DataModel.h"

#include "AmbrelInt/IPreviewRequester.h"
#include "Velmora/ioPath.h"

#include <QAbstractListModel>
#include <QMetaType>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

enum ModelPreviewSimpleRoles {
    SimpleRoleAppendPath = Qt::UserRole,
    SimpleRoleSetPaths,
    SimpleRoleInsertAfterCurrent,
    SimpleRolePreviewSize,
    SimpleRoleCurrentIndex,
    SimpleRoleCurrentData,
    SimpleRoleData,
    SimpleRoleAllItems,
    SimpleRoleCurrentChanged,
    SimpleRoleRefresh,
};

// A flat list of catalogue items with a thumbnail per row; rows whose thumbnail cannot be made are dropped.
// The current position, the current item and the whole list are answered on the root index.
class ModelPreviewSimple : public QAbstractListModel {
public:
    ModelPreviewSimple(QObject* parent, bool darkenNormalIcon);
    ModelPreviewSimple(std::vector<DataModel>&& items, size_t current, QObject* parent, bool darkenNormalIcon);
    ~ModelPreviewSimple() override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;

    // Keeps the current list unless items are missing from the new one; then the item after the first missing
    // one becomes current.
    void Refresh(std::vector<DataModel>&& items);
    void Refresh(std::vector<DataModel>&& items, size_t current);

    void OnSetPixmap(int row, Ambrel::IPreviewRequester::Mode mode);

private:
    QVariant RowData(int row, int role) const;
    QVariant RootData(int role) const;
    QIcon Icon(int row) const;
    QIcon IconFrom(QPixmap const& pixmap) const;
    void InsertAfterCurrent(DataModel const& item);
    void ReplaceItem(DataModel const& item);
    void Append(DataModel const& item);
    void RemoveFailedRows();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    bool const m_darkenNormalIcon;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::DataModels*)
