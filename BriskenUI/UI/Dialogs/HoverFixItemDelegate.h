#pragma once

#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Paints the candidate thumbnails of the lost-file dialog over the whole item and shows a
// candidate's path as a tool tip, hidden again after three seconds.
class HoverFixItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit HoverFixItemDelegate(QObject* parent);

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, QStyleOptionViewItem const& option,
                     QModelIndex const& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                   QModelIndex const& index) override;

    // How long a tool tip stays; tests shorten it.
    static void SetToolTipDuration(int milliseconds);
};

} // namespace Kelvor::Brisken
