#pragma once

#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Paints the selectable tag icons: only the icon, centred in its cell, in the mode of the cell's state.
class ResourceIconDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ResourceIconDelegate(QAbstractItemModel* model, QObject* parent);

    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;

private:
    QAbstractItemModel* model;
};

} // namespace Kelvor::Brisken
