#pragma once

#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Paints a duplicate file's full path, cut at its start when the row is too narrow, so that its folder
// and name stay in sight, with the whole path as the row's tip; marked rows and the row under the mouse in
// the highlight colour.
class DuplicateDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DuplicateDelegate(QObject* parent);

    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                   QModelIndex const& index) override;

    // The text a row of this width shows of the path, in the view's font.
    static QString ShownPath(QString const& path, int rowWidth, QFont const& viewFont);
};

} // namespace Kelvor::Brisken
