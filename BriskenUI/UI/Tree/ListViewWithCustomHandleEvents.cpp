/*
 * Adapts a list view to a navigation section by filtering its mouse, drag and drop events and
 * leaving the data work to the model. Menu actions, editability and name refreshes go through
 * model roles. A drop is told apart by its mime format: photos get the target row written into
 * their data, rows of the list go to the base class, and the rest is refused.
 */
#include "BriskenUI/UI/Tree/ListViewWithCustomHandleEvents.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelTreeRoles.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace Kelvor::Brisken {
namespace {

QString const FIXED_HEIGHT_RULE =
    QStringLiteral("Kelvor--Brisken--TreeViewPage QListView#%1 { min-height: %2px; max-height: %2px; }");

// One provider is shared by all views, and a function-local static exists by the first call
// whatever the order of static initialisation.
ListViewWithCustomHandleEvents::MenuAnswerProvider& MenuAnswer()
{
    static ListViewWithCustomHandleEvents::MenuAnswerProvider provider;
    return provider;
}

} // namespace

ListViewWithCustomHandleEvents::ListViewWithCustomHandleEvents(IUIController const& uiController, QWidget* parent)
    : QListView(parent), uiController(uiController)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ListViewWithCustomHandleEvents::showContextMenu);
}

void ListViewWithCustomHandleEvents::SetMenuAnswerProvider(MenuAnswerProvider provider)
{
    MenuAnswer() = std::move(provider);
}

void ListViewWithCustomHandleEvents::showContextMenu(QPoint const& pos)
{
    QModelIndex const index = indexAt(pos);
    // An invalid index means the click missed the rows; rows that are not editable get no menu.
    if (!index.isValid() || !model()->data(index, TreeRoleEditable).toBool())
        return;
    auto const actions = model()->data(index, TreeRoleContextActions).value<QList<QAction*>>();
    if (actions.isEmpty())
        return;
    QMenu menu(this);
    // The menu does not take ownership of the actions, so they outlive this local menu.
    menu.addActions(actions);
    if (!MenuAnswer()) {
        menu.exec(QCursor::pos());
        return;
    }
    // A disabled entry cannot be clicked in a real menu, so a provider's choice of one is ignored
    // too.
    if (QAction* chosen = MenuAnswer()(menu); chosen && chosen->isEnabled())
        chosen->trigger();
}

// The rule is kept apart from the view's own style sheet so that a new height replaces the old one.
void ListViewWithCustomHandleEvents::SetFixedSize(int height)
{
    if (ownStyleSheet.isNull())
        ownStyleSheet = styleSheet();
    // The rule selects by object name, so the name must be set before this call. Name
    // "treeViewTags" and height 96 give "QListView#treeViewTags { min-height: 96px; max-height:
    // 96px; }" after the page type.
    QString const rule = FIXED_HEIGHT_RULE.arg(objectName()).arg(height);
    setStyleSheet(ownStyleSheet.isEmpty() ? rule : ownStyleSheet + QLatin1Char('\n') + rule);
}

void ListViewWithCustomHandleEvents::mousePressEvent(QMouseEvent* event)
{
    // An ignored press does not reach the base class and so leaves the selection alone; the
    // context menu arrives by its own event and still opens.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QListView::mousePressEvent(event);
}

void ListViewWithCustomHandleEvents::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering is granted to foreign formats here; whether they may land is decided in dropEvent.
    if (!event->mimeData()->hasFormat(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX)) {
        event->acceptProposedAction();
        return;
    }
    QListView::dragEnterEvent(event);
}

void ListViewWithCustomHandleEvents::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS)) {
        DropPhotos(event);
        return;
    }
    // Anything else than a row of this list is refused: accepting a moved file would let its source delete it.
    if (!event->mimeData()->hasFormat(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX)) {
        event->ignore();
        return;
    }
    QListView::dropEvent(event);
    event->accept();
}

// The target row is always the one under the drop point, written here over whatever the drag carried.
void ListViewWithCustomHandleEvents::DropPhotos(QDropEvent* event)
{
    int const row = indexAt(event->pos()).row();
    // A drop below the last row has row -1 and is refused.
    if (row < 0 || !model() || row >= model()->rowCount()) {
        event->ignore();
        return;
    }
    auto* data = const_cast<QMimeData*>(event->mimeData());
    // This must precede the base call, which hands the mime data to the model. A drop on the third
    // row writes "2".
    data->setData(ModelMimeDataConstant::MODEL_TREE_UNDER_MOUSE_ITEM_INDEX, QByteArray::number(row));
    QListView::dropEvent(event);
    event->accept();
}

void ListViewWithCustomHandleEvents::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    // The invalid index addresses the section as a whole, not a row.
    if (event->type() == QEvent::LanguageChange && model())
        model()->setData(QModelIndex(), QVariant(), TreeRoleRefreshNames);
}

} // namespace Kelvor::Brisken
