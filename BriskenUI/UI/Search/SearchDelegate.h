#pragma once

#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Paints the rows of the search suggestions: group headers with the typed part in bold, one row per hit
// with its icon, kind, number of photos and an arrow, and a centred "Nothing found".
class SearchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SearchDelegate(QObject* parent);

    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;

private:
    void PaintEmpty(QPainter& painter, QRect const& rect) const;
    void PaintRecord(QPainter& painter, QStyleOptionViewItem const& option, QModelIndex const& index) const;
    void PaintGroup(QPainter& painter, QRect const& rect, QModelIndex const& index) const;
};

} // namespace Kelvor::Brisken
