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
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                   QModelIndex const& index) override;

private:
    void PaintEmpty(QPainter& painter, QRect const& rect) const;
    void PaintRecord(QPainter& painter, QStyleOptionViewItem const& option, QModelIndex const& index) const;
    void PaintGroup(QPainter& painter, QRect const& rect, QModelIndex const& index) const;

    // The typed part and the rest of a header's name as painted in `rect`, each cut short with an
    // ellipsis where the name would pass the row's margin; `whole` when nothing was cut.
    struct HeaderTexts {
        QString bold;
        QString rest;
        bool whole = true;
    };
    static HeaderTexts HeaderTextsOf(QFont const& font, QRect const& rect, QModelIndex const& index);
};

} // namespace Kelvor::Brisken
