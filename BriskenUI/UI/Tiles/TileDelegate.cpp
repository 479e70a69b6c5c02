/*
 * Keeps a live widget on each grid line that gets painted, and recycles widgets while the view
 * scrolls. Painting a line goes through the opener into createEditor, which first tries a pooled
 * widget and builds a new one only when none fits; destroyEditor is the way back into the pool.
 * Both ends find each other through the key from poolKind, so that key has to name everything a
 * reused widget cannot change. Group headers also fold their group, by hiding the view's rows up
 * to the next header.
 */
#include "BriskenUI/UI/Tiles/TileDelegate.h"

#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Tiles/IPersistentEditorOpener.h"
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"
#include "BriskenUI/UI/Tiles/ItemRowWidget.h"
#include "BriskenUI/UI/Tiles/LineWidgetPool.h"
#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"

#include "BriskenUI/Model/IItemModelPreview.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenInt/IUIController.h"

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

// The four references are stored as they come, so the opener, view, controller and size helper
// have to outlive the delegate.
TileDelegate::TileDelegate(IPersistentEditorOpener& opener, QListView& view, IUIController const& controller,
                           PreviewSizeHelper const& sizeHelper, QObject* parent)
    : QItemDelegate(parent), m_opener(opener), m_view(view), m_controller(controller), m_sizeHelper(sizeHelper),
      m_pool(new LineWidgetPool(this))
{}

// The opener closes the lines that left the screen and opens those that came in, in one go: the
// widgets of the first are reused by the second, and what is left over goes.
void TileDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    m_opener.OpenPersistentEditor(index);
    // Spares may go only after the opener returns: dropped earlier, the widgets just released
    // would be gone before createEditor could take them.
    m_pool->DropSpares();
    QItemDelegate::paint(painter, option, index);
}

QSize TileDelegate::sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    return m_sizeHelper.SizeHint(option, index);
}

QWidget* TileDelegate::createEditor(QWidget* parent, QStyleOptionViewItem const&, QModelIndex const& index) const
{
    QString const kind = poolKind(index);
    if (QWidget* editor = kind.isEmpty() ? nullptr : m_pool->Take(kind)) {
        // A pooled widget is kept only if it already sits under the requested parent and reuse
        // accepts it. Otherwise it is deleted here, as it has left the pool, and a fresh one is
        // built below.
        if (QWidget* reused = editor->parentWidget() == parent ? reuse(editor, index) : nullptr)
            return reused;
        delete editor;
    }
    if (KindOf(index) == IItemModelPreview::Row)
        return createItem(parent, index);
    // Every kind other than Row ends up here, a line without a readable kind included.
    return createItemGroup(parent, index);
}

void TileDelegate::setEditorData(QWidget* editor, QModelIndex const& index) const
{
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

void TileDelegate::destroyEditor(QWidget* editor, QModelIndex const& index) const
{
    // The key is computed again from the line being closed. An empty key means the widget is not
    // pooled and gets Qt's normal disposal.
    QString const kind = poolKind(index);
    if (kind.isEmpty()) {
        QItemDelegate::destroyEditor(editor, index);
        return;
    }
    m_pool->Put(kind, editor);
}

// Photo rows and group headers make up the long grids; a line keeps its kind while it is pooled.
QString TileDelegate::poolKind(QModelIndex const& index) const
{
    int const kind = KindOf(index);
    if (kind != IItemModelPreview::Row)
        return kind ? QStringLiteral("header %1").arg(kind) : QString();
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    if (!row || row->GetCount() == 0)
        return {};
    // One item of another type rules the whole row out: photo, photo, album gives an empty key.
    for (std::size_t i = 0; i < row->GetCount(); ++i)
        if (row->GetItemType(i) != ItemType::Photo)
            return {};
    // The state belongs in the key because TileFactory picks a photo tile's settings by state. In
    // a state numbered 3 the key is "photos 3", so such a row is never handed to a line shown in
    // state 4.
    return QStringLiteral("photos %1").arg(static_cast<int>(m_controller.GetCurrentState()));
}

QWidget* TileDelegate::reuse(QWidget* editor, QModelIndex const& index) const
{
    if (auto* row = qobject_cast<ItemRowTiles*>(editor); row && KindOf(index) == IItemModelPreview::Row) {
        row->Rebind(index);
        return row;
    }
    auto* header = qobject_cast<ItemRowWidget*>(editor);
    if (!header || KindOf(index) == IItemModelPreview::Row)
        return nullptr;
    // The old connection carries the row number of the header's former line; left in place, a
    // toggle would fold that group too. The editingFinished connection stays, since its handler
    // works on the editor it is given.
    disconnect(header, &ItemRowWidget::setRollUp, this, nullptr);
    connectRollUp(header, index);
    return header;
}

void TileDelegate::connectRollUp(ItemRowWidget* header, QModelIndex const& index) const
{
    if (!(KindOf(index) & ItemRowWidget::RollUpBit))
        return;
    // The view itself remembers whether a group is folded: the header takes its state from the row
    // below it. This happens before connecting, so setting the state cannot trigger OnSetRollUp.
    header->SetRollUp(m_view.isRowHidden(index.row() + 1));
    int const next = index.row() + 1;
    connect(header, &ItemRowWidget::setRollUp, this, [this, next](bool checked) { OnSetRollUp(next, checked); });
}

void TileDelegate::OnEditingFinished(QWidget* editor)
{
    // Commit comes first, while the editor still exists for the view to read its data through
    // setModelData.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TileDelegate::OnSetRollUp(int rowStart, bool isChecked) const
{
    QAbstractItemModel const* model = m_view.model();
    // With a header on row 4, tile rows 5 to 7 and the next header on row 8, the walk starts at 5,
    // hides or shows 5, 6 and 7 and stops at 8. The last group ends with the model.
    for (int row = rowStart; model && row < model->rowCount(); ++row) {
        if (KindOf(model->index(row, 0)) != IItemModelPreview::Row)
            return;
        m_view.setRowHidden(row, isChecked);
    }
}

QWidget* TileDelegate::createItem(QWidget* parent, QModelIndex const& index) const
{
    auto* row = new ItemRowTiles(m_controller, index, parent);
    // Qt declares createEditor const, but emitting the delegate's signals needs a non-const
    // object, hence the cast.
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
    connectRollUp(header, index);
    return header;
}

} // namespace Kelvor::Brisken
