#pragma once

#include <QItemDelegate>

class QListView;

namespace Kelvor::Brisken {

class IPersistentEditorOpener;
class IUIController;
class ItemRowWidget;
class LineWidgetPool;
class PreviewSizeHelper;

// Draws every line of the tile grid as a persistent editor widget: a row of tiles or a group header.
// A line that scrolls out hands its widget to a line of its kind that scrolls in.
class TileDelegate : public QItemDelegate {
    Q_OBJECT
public:
    TileDelegate(IPersistentEditorOpener& opener, QListView& view, IUIController const& controller,
                 PreviewSizeHelper const& sizeHelper, QObject* parent);

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    QWidget* createEditor(QWidget* parent, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void setEditorData(QWidget* editor, QModelIndex const& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const override;
    void updateEditorGeometry(QWidget* editor, QStyleOptionViewItem const& option,
                              QModelIndex const& index) const override;
    void destroyEditor(QWidget* editor, QModelIndex const& index) const override;

public slots:
    void OnEditingFinished(QWidget* editor);
    void OnSetRollUp(int rowStart, bool isChecked) const;

private:
    QWidget* createItem(QWidget* parent, QModelIndex const& index) const;
    QWidget* createItemGroup(QWidget* parent, QModelIndex const& index) const;
    // Null when the pooled widget does not fit the line.
    QWidget* reuse(QWidget* editor, QModelIndex const& index) const;
    void connectRollUp(ItemRowWidget* header, QModelIndex const& index) const;
    // Empty for a line whose widget is not reused.
    QString poolKind(QModelIndex const& index) const;

    IPersistentEditorOpener& m_opener;
    QListView& m_view;
    IUIController const& m_controller;
    PreviewSizeHelper const& m_sizeHelper;
    LineWidgetPool* m_pool;
};

} // namespace Kelvor::Brisken
