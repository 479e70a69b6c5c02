#pragma once

#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Paints a duplicate file's full path, shortened in the middle; marked rows and the row under the mouse in
// the highlight colour.
class DuplicateDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DuplicateDelegate(QObject* parent);

    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
};

} // namespace Kelvor::Brisken
