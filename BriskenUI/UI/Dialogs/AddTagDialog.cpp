/*
 * Lets the user select several tags and create new ones in the same list. The dialog and its model
 * talk through custom item roles: clicking the create row asks the model for a new tag, and the
 * model's change notice for that row makes the dialog select it and scroll to it. The created tags
 * stay in the model until the caller fetches them.
 */
#include "BriskenUI/UI/Dialogs/AddTagDialog.h"

#include "ui_EditTagDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Model/ModelEditTag.h"
#include "BriskenUI/UI/Dialogs/EditTagDelegate.h"

namespace Kelvor::Brisken {
namespace {

// These numbers are a contract with the model, which must use the same offsets.
int const ROLE_IS_CREATE_ROW = Qt::UserRole + 3;
int const ROLE_CREATE_TAG = Qt::UserRole + 4;
int const ROLE_NEW_TAG_ROW = Qt::UserRole + 5;
int const ROLE_NEW_TAGS = Qt::UserRole + 6;

} // namespace

AddTagDialog::AddTagDialog(IModelFactory* factory, QWidget* parent) : EditTagDialog(factory, parent)
{
    // A virtual call made in the base constructor would not reach this override, so the setup runs
    // here, once m_model has been initialised.
    Setup();
}

void AddTagDialog::Setup()
{
    // The base dialog words them under its own name.
    SetText(QT_TRANSLATE_NOOP("Kelvor::Brisken::EditTagDialog", "Add a tag"),
            QT_TRANSLATE_NOOP("Kelvor::Brisken::EditTagDialog", "To add a tag, click on it"));
    m_model = CreateListModel(IModelFactory::AddTag, {});
    auto* list = m_ui->listView;
    list->setItemDelegate(new EditTagDelegate(list, m_model, false, this));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // Without a model the view has no selection model to connect to either.
    if (!m_model)
        return;
    connect(list, &QListView::clicked, this, [this](QModelIndex const& index) {
        if (index.data(ROLE_IS_CREATE_ROW).toBool())
            OnAddNewTag();
    });
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_ui->okButton->setEnabled(HasSelection()); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](QModelIndex const& topLeft, QModelIndex const&, QVector<int> const& roles) {
                // The model marks a newly created tag by putting this role first; other changes,
                // including those that list no roles, leave the selection alone.
                if (roles.isEmpty() || roles.first() != ROLE_NEW_TAG_ROW)
                    return;
                // Select adds the row to the tags already chosen instead of replacing them.
                m_ui->listView->selectionModel()->select(topLeft, QItemSelectionModel::Select);
                m_ui->listView->scrollTo(topLeft, QAbstractItemView::EnsureVisible);
            });
}

AddTagDialog::NewTags AddTagDialog::GetNewTag() const
{
    if (!m_model)
        return {};
    // The invalid index addresses the model as a whole. A reply of another type converts to an
    // empty map.
    return m_model->data(QModelIndex(), ROLE_NEW_TAGS).value<NewTags>();
}

void AddTagDialog::OnAddNewTag()
{
    if (m_model)
        m_model->setData(QModelIndex(), true, ROLE_CREATE_TAG);
}

} // namespace Kelvor::Brisken
