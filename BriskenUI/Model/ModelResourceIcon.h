#pragma once

#include "BriskenUI/Model/StrWithTr.h"

#include <QAbstractListModel>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// One resource icon per name, with the translated name as tool tip; the sizes are answered on the root index.
class ModelResourceIcon : public QAbstractListModel {
public:
    enum Role {
        RoleIconSize = Qt::UserRole,
        RoleItemSize,
        RoleSpacing,
        RoleIconPathPattern,
    };

    ModelResourceIcon(std::vector<StrWithTr>&& names, QString const& folderPattern, QSize const& iconSize,
                      QSize const& itemSize, int spacing, QObject* parent);
    ~ModelResourceIcon() override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;

private:
    QVariant RootData(int role) const;
    QVariant RowData(StrWithTr const& item, int role) const;
    QString Folder(StrWithTr const& item) const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
