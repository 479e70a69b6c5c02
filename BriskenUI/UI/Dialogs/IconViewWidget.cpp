/*
 * Shows a list model as a wrapping icon grid without scroll bars and turns the view's selection
 * changes into one row signal. Setup has to come first, since the other methods use the model and
 * selection model it installs. OnSelectionChanged filters what the view reports, so that listeners
 * hear of newly chosen rows only.
 */
#include "BriskenUI/UI/Dialogs/IconViewWidget.h"

#include "ui_IconViewWidget.h"

#include "Oskelt/WidgetStyle.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QLayout>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace Kelvor::Brisken {

IconViewWidget::IconViewWidget(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Ui_IconViewWidget>())
{
    m_form->setupUi(this);
}

IconViewWidget::~IconViewWidget() = default;

void IconViewWidget::Setup(QAbstractListModel* model, QStyledItemDelegate* delegate, int row)
{
    QListView* view = m_form->listView;
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFrameShape(QFrame::NoFrame);
    view->setResizeMode(QListView::Adjust);
    view->setWrapping(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setViewMode(QListView::IconMode);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSpacing(model->data(QModelIndex(), SPACING_ROLE).toInt());
    // Hover events let the view track the item under the mouse, which delegates see as
    // State_MouseOver.
    view->viewport()->setAttribute(Qt::WA_Hover);
    Util::RemoveMacFocusBorder(view);
    // setModel gave the view a new selection model, so this comes after it, and before SelectItem
    // so that the first choice is reported too.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &IconViewWidget::OnSelectionChanged);
    SelectItem(model->index(row, 0));
}

void IconViewWidget::SelectItem(QModelIndex const& index)
{
    QListView* view = m_form->listView;
    // Select only adds the row; setCurrentIndex then drops the old one. Going from row 2 to row 5
    // reports 5 here, and the later step merely deselects 2, which OnSelectionChanged passes over.
    view->selectionModel()->select(index, QItemSelectionModel::Select);
    emit view->clicked(index);
    view->setCurrentIndex(index);
}

void IconViewWidget::ShowEveryIcon()
{
    QWidget* const shown = window();
    if (shown->layout())
        shown->layout()->activate();
    QListView* view = m_form->listView;
    view->doItemsLayout();
    // Scrolling is per pixel, so the maximum is the height that does not fit: icons 500 high in a
    // view of 380 give 120, and the window grows by 120.
    int const hidden = view->verticalScrollBar()->maximum();
    if (hidden > 0)
        shown->resize(shown->width(), shown->height() + hidden);
}

int IconViewWidget::GetCurrentIndex() const
{
    QModelIndex const current = m_form->listView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A click with the deselecting modifier would leave nothing chosen; the icon stays selected instead.
void IconViewWidget::OnSelectionChanged(QItemSelection const& selected, QItemSelection const& deselected)
{
    QItemSelectionModel* selection = m_form->listView->selectionModel();
    if (!selection->hasSelection()) {
        m_restoring = true;
        // This call runs the slot again before it returns; the flag makes that inner run end
        // without a signal.
        selection->select(deselected, QItemSelectionModel::Select);
        m_restoring = false;
        return;
    }
    if (m_restoring || selected.indexes().isEmpty())
        return;
    emit currentItemChange(selected.indexes().first().row());
}

} // namespace Kelvor::Brisken
