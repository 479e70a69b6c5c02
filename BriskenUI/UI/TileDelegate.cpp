/*
 * Draws the lines of the tile list as live widgets instead of painted cells. Painting a line asks
 * the opener for its persistent editor, and createEditor then builds a row of tiles or a group
 * header by the line's kind. Data passes between model and widget through IItem, while sizes and
 * geometry come from the shared PreviewSizeHelper. A header that can roll up hides and shows the
 * rows below it in the view itself.
 */
#include "BriskenUI/UI/TileDelegate.h"

#include "BriskenUI/UI/IPersistentEditorOpener.h"
#include "BriskenUI/UI/ItemRowTiles.h"
#include "BriskenUI/UI/ItemRowWidget.h"
#include "BriskenUI/UI/PreviewSizeHelper.h"
#include "BriskenUI/UI/Shortener.h"

#include "BriskenUI/Model/IItemModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include <QListView>

namespace Kelvor::Brisken {
namespace {

// The line's kind, 0 when the model gives none that reads as one.
int KindOf(QModelIndex const& index)
{
    QVariant const kind = index.data(RoleItemType);
    return kind.canConvert<IItemModelPreview::Type>() ? static_cast<int>(kind.value<IItemModelPreview::Type>()) : 0;
}

} // namespace

TileDelegate::TileDelegate(IPersistentEditorOpener& opener, QListView& view, IUIController const& controller,
                           PreviewSizeHelper const& sizeHelper, QObject* parent)
    : QItemDelegate(parent), m_opener(opener), m_view(view), m_controller(controller), m_sizeHelper(sizeHelper)
{}

void TileDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    // Editors are opened as lines get painted, so a line that has not been painted gets no widget
    // from here.
    m_opener.OpenPersistentEditor(index);
    QItemDelegate::paint(painter, option, index);
}

QSize TileDelegate::sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    return m_sizeHelper.SizeHint(option, index);
}

QWidget* TileDelegate::createEditor(QWidget* parent, QStyleOptionViewItem const&, QModelIndex const& index) const
{
    if (KindOf(index) == IItemModelPreview::Row)
        return createItem(parent, index);
    return createItemGroup(parent, index);
}

void TileDelegate::setEditorData(QWidget* editor, QModelIndex const& index) const
{
    // The view hands over a plain QWidget; an editor that is no IItem is left alone.
    if (auto* item = dynamic_cast<IItem*>(editor))
        item->setData(index);
}

void TileDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const
{
    if (auto const* item = dynamic_cast<IItem const*>(editor))
        item->getData(model, index);
}

void TileDelegate::updateEditorGeometry(QWidget* editor, QStyleOptionViewItem const& option,
                                        QModelIndex const& index) const
{
    m_sizeHelper.UpdateGeometry(editor, option, index);
}

// The order matters: commitData makes the view call setModelData while the editor still exists,
// and closeEditor comes after.
void TileDelegate::OnEditingFinished(QWidget* editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Hides or shows the rows from rowStart to the next line that is not a Row. With a header at 4,
// tiles at 5 to 7 and a header at 8, the call with rowStart 5 changes 5, 6 and 7 and stops at 8.
void TileDelegate::OnSetRollUp(int rowStart, bool isChecked) const
{
    QAbstractItemModel const* model = m_view.model();
    for (int row = rowStart; model && row < model->rowCount(); ++row) {
        if (KindOf(model->index(row, 0)) != IItemModelPreview::Row)
            return;
        m_view.setRowHidden(row, isChecked);
    }
}

QWidget* TileDelegate::createItem(QWidget* parent, QModelIndex const& index) const
{
    auto* row = new ItemRowTiles(m_controller, index, parent);
    connect(row, &ItemRowTiles::editingFinished, this,
            [this](ItemRowTiles* editor) { const_cast<TileDelegate*>(this)->OnEditingFinished(editor); });
    return row;
}

QWidget* TileDelegate::createItemGroup(QWidget* parent, QModelIndex const& index) const
{
    int const kind = KindOf(index);
    auto* header =
        new ItemRowWidget(static_cast<IItemModelPreview::Type>(kind), std::make_unique<Shortener>(&m_view), parent);
    connect(header, &ItemRowWidget::editingFinished, this,
            [this](ItemRowWidget* editor) { const_cast<TileDelegate*>(this)->OnEditingFinished(editor); });
    // The kind doubles as a bit set: only headers with RollUpBit get the roll-up state and its
    // connection.
    if (!(kind & ItemRowWidget::RollUpBit))
        return header;
    // The view's hidden rows hold the roll-up state, so a header built anew reads it back from the
    // first row below it. This comes before the connect, so restoring the state does not run
    // OnSetRollUp.
    header->SetRollUp(m_view.isRowHidden(index.row() + 1));
    int const next = index.row() + 1;
    connect(header, &ItemRowWidget::setRollUp, this, [this, next](bool checked) { OnSetRollUp(next, checked); });
    return header;
}

} // namespace Kelvor::Brisken
