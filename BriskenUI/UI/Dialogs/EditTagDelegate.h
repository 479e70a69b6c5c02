#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Paints the tag lists of the tag dialogs (icon and translated name, the create-tag row in bold) and, when
// asked for, a delete button on the row under the mouse or selected; a press on it removes the row.
class EditTagDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    EditTagDelegate(QPointer<QAbstractItemView> view, QPointer<QAbstractItemModel> model, bool showDeleteButton,
                    QObject* parent);

    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, QStyleOptionViewItem const& option,
                     QModelIndex const& index) override;

    QPoint GetCursorPos() const;
    QRect GetDeleteButtonRect(QStyleOptionViewItem const& option) const;

signals:
    void itemWasRemoved(QString const& id);

private:
    void PaintDeleteButton(QPainter& painter, QStyleOptionViewItem const& option) const;

    QPointer<QAbstractItemView> view;
    QPointer<QAbstractItemModel> model;
    bool showDeleteButton;
};

} // namespace Kelvor::Brisken
