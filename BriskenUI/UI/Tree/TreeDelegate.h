#pragma once

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QFontMetrics>
#include <QModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

// Draws the rows of a navigation-tree section (icon, name, number of children) with the sizes and colours
// of its list view, and runs the in-place rename that refuses a name the section already has.
class TreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TreeDelegate(QPointer<QAbstractItemView> view, QPointer<QAbstractListModel> model, QObject* parent);

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    QWidget* createEditor(QWidget* parent, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void setEditorData(QWidget* editor, QModelIndex const& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const override;
    void updateEditorGeometry(QWidget* editor, QStyleOptionViewItem const& option,
                              QModelIndex const& index) const override;
    void destroyEditor(QWidget* editor, QModelIndex const& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                   QModelIndex const& index) override;

private:
    struct Colours;
    Colours ColoursFor(QStyleOptionViewItem const& option, bool editing) const;
    QColor ViewColour(char const* property) const;
    // The row's name as painted in `rect`: cut short with an ellipsis where it would reach the count
    // `number` (empty for none).
    static QString ShownName(QFontMetrics const& metrics, QRect const& rect, QString const& number,
                             QString const& name);
    static QString CountText(QModelIndex const& index);

    QPointer<QAbstractItemView> view;
    QPointer<QAbstractListModel> model;
    mutable QModelIndex editIndex;
};

} // namespace Kelvor::Brisken
