/*
 * Lets the user take tags off in two ways: by selecting rows and confirming, or with a row's
 * delete icon. Tags removed by icon are gathered in m_removed and joined to the selected ones in
 * GetSelectedId, so the caller gets both kinds in one list. Either kind is enough to enable OK.
 * Once the model has no rows left, a label takes the place of the list.
 */
#include "BriskenUI/UI/Dialogs/RemoveTagDialog.h"

#include "ui_EditTagDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/UI/Dialogs/EditTagDelegate.h"

#include <QLabel>

namespace Kelvor::Brisken {

RemoveTagDialog::RemoveTagDialog(std::vector<QString>&& tagIds, IModelFactory* factory, QWidget* parent)
    : EditTagDialog(factory, parent), m_noMoreLabel(new QLabel(this))
{
    m_noMoreLabel->setObjectName(QStringLiteral("noMoreLabel"));
    m_noMoreLabel->setAlignment(Qt::AlignCenter);
    m_noMoreLabel->hide();
    // Setup hands m_model to the delegate, so the model must be created first.
    m_model = CreateListModel(IModelFactory::RemoveTag, std::move(tagIds));
    Setup();
}

void RemoveTagDialog::Setup()
{
    // The base dialog words them under its own name.
    SetText(QT_TRANSLATE_NOOP("Kelvor::Brisken::EditTagDialog", "Deleting a photo tag"),
            QT_TRANSLATE_NOOP("Kelvor::Brisken::EditTagDialog", "To remove the tag, click on it"));
    auto* list = m_ui->listView;
    auto* delegate = new EditTagDelegate(list, m_model, true, this);
    list->setItemDelegate(delegate);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // A view has no selection model until it has been given a model.
    if (list->selectionModel())
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &RemoveTagDialog::UpdateEnableOkBtn);
    connect(delegate, &EditTagDelegate::itemWasRemoved, this, &RemoveTagDialog::OnItemRemoved);
}

std::vector<QString> RemoveTagDialog::GetSelectedId() const
{
    auto ids = EditTagDialog::GetSelectedId();
    ids.insert(ids.end(), m_removed.begin(), m_removed.end());
    return ids;
}

void RemoveTagDialog::OnItemRemoved(QString const& id)
{
    m_removed.push_back(id);
    UpdateEnableOkBtn();
    // The row count is read at this moment, so the label appears only if the row has already left
    // the model when the delegate's signal arrives.
    if (!m_model || m_model->rowCount() != 0 || m_noMoreLabel->isVisible())
        return;
    m_noMoreLabel->setText(tr("Ups! No more tags"));
    auto* layout = m_ui->viewFrame->layout();
    // The label goes in at the list's own position, so it fills the same spot once the list is
    // hidden.
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        box->insertWidget(box->indexOf(m_ui->listView), m_noMoreLabel);
    m_ui->listView->hide();
    m_noMoreLabel->show();
}

void RemoveTagDialog::UpdateEnableOkBtn()
{
    m_ui->okButton->setEnabled(!m_removed.empty() || HasSelection());
}

} // namespace Kelvor::Brisken
