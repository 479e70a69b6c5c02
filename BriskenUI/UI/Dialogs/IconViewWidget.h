#pragma once

#include <QFrame>

#include <memory>

class QAbstractListModel;
class QItemSelection;
class QModelIndex;
class QStyledItemDelegate;
class Ui_IconViewWidget;

namespace Kelvor::Brisken {

// A wrapping grid of icons that always keeps exactly one icon selected and reports each change of it.
class IconViewWidget : public QFrame {
    Q_OBJECT
public:
    // Asked of the model at an invalid index: the spacing between icons in pixels.
    static int const SPACING_ROLE = Qt::UserRole + 2;

    explicit IconViewWidget(QWidget* parent);
    ~IconViewWidget() override;

    // The model and the delegate stay the caller's.
    void Setup(QAbstractListModel* model, QStyledItemDelegate* delegate, int row);
    void SelectItem(QModelIndex const& index);
    int GetCurrentIndex() const;
    // Grows the window the grid stands in by the height of the rows of icons that its width leaves
    // out (the grid has no scroll bars), once the window is laid out.
    void ShowEveryIcon();

signals:
    void currentItemChange(int index);

private:
    void OnSelectionChanged(QItemSelection const& selected, QItemSelection const& deselected);

    std::unique_ptr<Ui_IconViewWidget> m_form;
    // Set while a lost selection is put back, which is no change of the chosen icon.
    bool m_restoring = false;
};

} // namespace Kelvor::Brisken
