/*
 * Builds the navigation tree as a column of sections, each a title above a list view, from the
 * models passed to SetModels. View and model talk through roles: Connect writes the chosen row and
 * the add button's click into the model, and the model's dataChanged comes back to FollowModel,
 * which selects, clears or opens an editor. Editable sections get drag and drop and stretch, while
 * the others are fixed to the height of their rows.
 */
#include "BriskenUI/UI/Tree/TreeViewPage.h"

#include "BriskenUI/Model/ModelTreeRoles.h"
#include "BriskenUI/UI/Tree/ListViewWithCustomHandleEvents.h"
#include "BriskenUI/UI/Tree/TreeDelegate.h"
#include "BriskenUI/UI/Tree/TreeItemLabel.h"
#include "ui_TreeViewPage.h"

#include "Oskelt/WidgetStyle.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace Kelvor::Brisken {
namespace {

char const* const ORIGIN_NAME = "ORIGIN_NAME";
char const* const DATA_NAME_CONTEXT = "BriskenDataName";

void SetUpView(QListView& view)
{
    view.setResizeMode(QListView::Adjust);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setViewMode(QListView::ListMode);
}

void SetUpEditableView(QListView& view)
{
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setDragDropMode(QAbstractItemView::DragDrop);
    // With this action the target takes over the dragged data, and the source is not to delete it.
    view.setDefaultDropAction(Qt::TargetMoveAction);
    view.setDropIndicatorShown(true);
    view.setMovement(QListView::Snap);
    view.setAcceptDrops(true);
}

// The model's announcements are shown without reporting a new click.
void FollowModel(QListView& view, QModelIndex const& topLeft, QVector<int> const& roles)
{
    if (roles.isEmpty())
        return;
    // Unblocked, setCurrentIndex would emit currentChanged, which Connect writes back into the
    // model as a new choice.
    QSignalBlocker const blocker(view.selectionModel());
    // Only the first role counts, so the model has to put the one meant for the view at the front.
    switch (roles.front()) {
    case TreeRoleCurrent:
        view.setCurrentIndex(topLeft);
        break;
    case TreeRoleDeactivated:
        view.clearSelection();
        view.setCurrentIndex(QModelIndex());
        break;
    case TreeRoleEdit:
        view.edit(topLeft);
        break;
    default:
        break;
    }
}

void Connect(ListViewWithCustomHandleEvents* view, QAbstractListModel* model, TreeItemLabel* label)
{
    QObject::connect(label, &TreeItemLabel::addNewTag, model,
                     [model] { model->setData(QModelIndex(), true, TreeRoleAddTag); });
    QObject::connect(
        view, &QAbstractItemView::clicked, view,
        [view, model](QModelIndex const& index) {
            // A click on the row that is already current changes nothing in the selection model,
            // so this handler is what reports it.
            if (index.isValid() && index == view->currentIndex())
                model->setData(index, true, TreeRoleCurrent);
        },
        Qt::DirectConnection);
    QObject::connect(
        view->selectionModel(), &QItemSelectionModel::currentChanged, view,
        [model](QModelIndex const& current, QModelIndex const&) {
            // Clearing the current row gives an invalid index, which is not a choice to report.
            if (current.isValid())
                model->setData(current, true, TreeRoleCurrent);
        },
        Qt::DirectConnection);
    QObject::connect(
        model, &QAbstractItemModel::dataChanged, view,
        [view](QModelIndex const& topLeft, QModelIndex const&, QVector<int> const& roles) {
            FollowModel(*view, topLeft, roles);
        },
        Qt::DirectConnection);
}

} // namespace

TreeViewPage::TreeViewPage(QWidget* parent) : QFrame(parent), ui(new Ui_TreeViewPage)
{
    ui->setupUi(this);
    // A wide grid beside the tree must not squeeze the item names away.
    setMinimumWidth(MINIMUM_WIDTH);
}

TreeViewPage::~TreeViewPage() = default;

void TreeViewPage::SetModels(IUIController const& uiController, std::vector<QAbstractListModel*> const& models)
{
    for (auto* model : models) {
        // Null entries are skipped and leave no gap in the layout.
        if (model)
            AddSection(uiController, model);
    }
    UpdateTitlesText();
}

void TreeViewPage::AddSection(IUIController const& uiController, QAbstractListModel* model)
{
    // The model answers for the section as a whole when asked with an invalid index.
    bool const editable = model->data(QModelIndex(), TreeRoleEditable).toBool();
    QString const name = model->data(QModelIndex(), TreeRoleSectionName).toString();
    auto* label = new TreeItemLabel(editable, this);
    auto* view = new ListViewWithCustomHandleEvents(uiController, this);
    // The untranslated name stays on the label as the key for every later translation.
    label->setProperty(ORIGIN_NAME, name);
    // The name must be set before SetFixedSize, whose style rule selects the view by it.
    view->setObjectName(QStringLiteral("treeView") + name);
    // The constructor polishes the view, so the style's item height is already there when sizeHint
    // is asked below.
    auto* delegate = new TreeDelegate(view, model, view);
    view->setItemDelegate(delegate);
    SetUpView(*view);
    if (editable) {
        SetUpEditableView(*view);
    } else {
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Three rows of 32 pixels give a view 96 high, which needs no scroll bar.
        view->SetFixedSize(model->rowCount() * delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()).height());
    }
    Util::RemoveMacFocusBorder(view);
    view->setModel(model);
    // setModel gives the view a new selection model, so connecting before it would attach to the
    // wrong one or to none.
    Connect(view, model, label);
    ui->viewLayout->addWidget(label);
    // The editable section takes the height the fixed sections and titles leave.
    ui->viewLayout->addWidget(view, editable ? 1 : 0);
    labels.push_back(label);
}

void TreeViewPage::UpdateTitlesText()
{
    for (auto* label : labels) {
        QByteArray const name = label->property(ORIGIN_NAME).toString().toUtf8();
        label->setText(QCoreApplication::translate(DATA_NAME_CONTEXT, name.constData()));
    }
}

void TreeViewPage::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The section titles are made in code and are not part of the form, so retranslateUi does not
    // reach them.
    UpdateTitlesText();
}

} // namespace Kelvor::Brisken
