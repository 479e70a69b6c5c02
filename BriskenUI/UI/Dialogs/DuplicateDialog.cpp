/*
 * Shows groups of duplicate photos one at a time and deletes the marked copies from the catalogue
 * or also from the drive. The loading page stays until Setup delivers the groups, one list model
 * per group; an empty delivery leads to the empty page. The list's selection is copied into the
 * current model as marks, and deletion works on those marks. Requests with an invalid index and a
 * special role address the whole group rather than a row. m_current names the shown group and is
 * -1 once none is left.
 */
#include "BriskenUI/UI/Dialogs/DuplicateDialog.h"

#include "ui_DuplicateDialog.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"
#include "BriskenUI/UI/Dialogs/DeleteDuplicateDialog.h"
#include "BriskenUI/UI/Dialogs/DuplicateDelegate.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include "SorventUtil/ProgressController.h"
#include "SorventUtil/StyleAlertBox.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

QString const LOAD_ANIMATION = QStringLiteral(":/BriskenUI/DuplicateDialog/load/load.gif");
// These numbers must match the order of the pages in the stacked widget of the form.
int const LOAD_PAGE = 0;
int const EMPTY_PAGE = 1;
int const DUPLICATE_PAGE = 2;

} // namespace

DuplicateDialog::DuplicateDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::DuplicateDialog>()),
      m_progress(Sorvent::ProgressController::Create(nullptr))
{
    m_ui->setupUi(this);
    m_ui->stackedWidget->setCurrentIndex(LOAD_PAGE);
    m_ui->deleteButton->setEnabled(false);
    // A thumbnail narrower or lower than its box stands in the box's middle.
    m_ui->imageLabel->setAlignment(Qt::AlignCenter);
    // The signal is named by a string that is matched at run time, so a changed signature would
    // not be caught by the compiler.
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DELETE_DUPLICATED_DATA, this,
                                            SIGNAL(deleteDuplicates(const std::vector<QString>&, bool)), false);
    for (auto* button : {m_ui->closeButton, m_ui->emptyCloseButton})
        connect(button, &QToolButton::clicked, this, &DuplicateDialog::OnClose);
    for (auto* button : {m_ui->cancelButton, m_ui->emptyCancelButton, m_ui->loadCancelButton})
        connect(button, &QPushButton::clicked, this, &DuplicateDialog::OnClose);
    connect(m_ui->deleteButton, &QPushButton::clicked, this, &DuplicateDialog::OnDelete);
    connect(m_ui->prevButton, &QToolButton::clicked, this, [this] { OnChangeCurrentIndex(-1); });
    connect(m_ui->nextButton, &QToolButton::clicked, this, [this] { OnChangeCurrentIndex(1); });
    connect(m_ui->listView, &QListView::customContextMenuRequested, this, &DuplicateDialog::ShowContextMenu);
    connect(m_ui->listView, &QListView::clicked, this, &DuplicateDialog::OnItemClicked);
    m_ui->listView->setItemDelegate(new DuplicateDelegate(m_ui->listView));
    // Each click toggles its row, so several copies can be marked without a modifier key.
    m_ui->listView->setSelectionMode(QAbstractItemView::MultiSelection);
    m_ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    Util::RemoveMacFocusBorder(m_ui->listView);
    m_ui->gifLabel->Init(LOAD_ANIMATION, false);
}

// A search still running for a dialog that is gone only needs to stop.
DuplicateDialog::~DuplicateDialog()
{
    m_progress->SetStop(true);
}

SP<Core::IProgressController> DuplicateDialog::GetProgressController() const
{
    return m_progress;
}

void DuplicateDialog::Setup(std::vector<QAbstractListModel*>&& models)
{
    // The user has already closed the dialog while it was loading, so a late result is dropped.
    if (m_stopped)
        return;
    // Set for an empty result too, so that closing afterwards no longer counts as stopping a
    // search.
    m_received = true;
    if (models.empty()) {
        m_ui->stackedWidget->setCurrentIndex(EMPTY_PAGE);
        return;
    }
    m_models = std::move(models);
    SetupModel(0);
}

void DuplicateDialog::SetPixmap(Ambrel::IPreviewRequester::Mode, QPixmap const& pixmap)
{
    m_ui->imageLabel->setPixmap(pixmap);
}

void DuplicateDialog::keyPressEvent(QKeyEvent* event)
{
    HandleDialogKeys(*event, {}, [this] { OnClose(); });
    QDialog::keyPressEvent(event);
}

void DuplicateDialog::OnClose()
{
    // Only a dialog still waiting for its result stops the search; after that there is nothing to
    // interrupt.
    if (!m_received) {
        m_progress->SetStop(true);
        m_stopped = true;
    }
    reject();
}

void DuplicateDialog::OnChangeCurrentIndex(int step)
{
    int const count = static_cast<int>(m_models.size());
    if (count == 0)
        return;
    // Wraps at both ends: with 3 groups, a step of 1 from index 2 gives 3 and so 0, and a step of
    // -1 from 0 gives 2.
    int next = m_current + step;
    if (next < 0)
        next = count - 1;
    else if (next >= count)
        next = 0;
    ShowGroup(next, m_current);
}

void DuplicateDialog::ShowGroup(int index, int previous)
{
    m_current = index;
    // An unchanged index can still stand for another group. When the first of two groups is
    // dropped, the remaining one moves to index 0, equal to `previous`; it is also the last, so
    // the second test loads it.
    if (index != previous || index == static_cast<int>(m_models.size()) - 1)
        SetupModel(index);
}

void DuplicateDialog::SetupModel(int index)
{
    auto* model = m_models[index];
    m_ui->stackedWidget->setCurrentIndex(DUPLICATE_PAGE);
    // setModel() gives the view a new selection model and does not delete the old one. It must be
    // fetched before the switch and deleted after it.
    auto* oldSelection = m_ui->listView->selectionModel();
    m_ui->listView->setModel(model);
    delete oldSelection;
    // The connection went with the old selection model, so it is made again for each group.
    connect(m_ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DuplicateDialog::OnSelectionChanged);
    // Has to precede UpdateTitle, which reads the count of the group at m_current.
    m_current = index;
    UpdateTitle();
    m_ui->switchLabel->setText(tr("%1 photo from %2").arg(index + 1).arg(m_models.size()));
    // Clears marks kept from an earlier visit to this group, since the new selection starts empty.
    model->setData(QModelIndex(), QVariant::fromValue(QModelIndexList()), DuplicateRoleSetMarked);
    RequestPreview(model, model->index(0, 0));
    m_ui->deleteButton->setEnabled(false);
}

void DuplicateDialog::UpdateTitle()
{
    int const count = m_models[m_current]->data(QModelIndex(), DuplicateRoleCount).toInt();
    m_ui->viewTitleLabel->setText(tr("Finded %1 photo:").arg(count));
}

void DuplicateDialog::OnSelectionChanged(QItemSelection const&, QItemSelection const&)
{
    auto const selected = m_ui->listView->selectionModel()->selectedIndexes();
    m_ui->deleteButton->setEnabled(!selected.isEmpty());
    // Passes the whole selection rather than the difference, so the model's marks are replaced and
    // cannot drift from the list.
    m_models[m_current]->setData(QModelIndex(), QVariant::fromValue(selected), DuplicateRoleSetMarked);
}

void DuplicateDialog::OnItemClicked(QModelIndex const& index)
{
    if (m_current >= 0)
        RequestPreview(m_models[m_current], index);
}

void DuplicateDialog::RequestPreview(QAbstractListModel* model, QModelIndex const& index)
{
    PreviewRequest request{model->data(index, DuplicateRolePath).value<ioPath>(), m_ui->imageLabel->width(),
                           m_ui->imageLabel->height()};
    // The label's size is part of the comparison, so the same photo is requested again after the
    // label has been resized.
    if (request.path == m_lastRequest.path && request.width == m_lastRequest.width &&
        request.height == m_lastRequest.height)
        return;
    RegisterPreviewRequest(QString(), request.path, request.width, request.height);
    m_lastRequest = std::move(request);
}

void DuplicateDialog::ShowContextMenu(QPoint const& position)
{
    auto const index = m_ui->listView->indexAt(position);
    if (!index.isValid() || m_current < 0)
        return;
    auto* model = m_models[m_current];
    // The model must know the row before it is asked for the actions that belong to it.
    model->setData(index, QVariant(), DuplicateRoleContextRow);
    QMenu menu(this);
    // The menu does not take ownership of the actions, so they outlive this local object.
    menu.addActions(model->data(index, DuplicateRoleActions).value<QList<QAction*>>());
    menu.exec(QCursor::pos());
}

void DuplicateDialog::OnDelete()
{
    if (m_current < 0)
        return;
    DeleteDuplicateDialog question(this);
    question.exec();
    // The answer is read from the mode, not from the result of exec(). The mode starts as Cancel,
    // so closing the question in any other way deletes nothing.
    auto const mode = question.GetMode();
    if (mode == DeleteDuplicateDialog::DeleteMode::Cancel)
        return;
    auto* model = m_models[m_current];
    auto selected = m_ui->listView->selectionModel()->selectedIndexes();
    bool const fromDrive = mode == DeleteDuplicateDialog::DeleteMode::Drive;
    if (fromDrive && !ConfirmNoCopyLeft(selected.size()))
        return;
    std::vector<QString> ids;
    for (auto const& index : selected)
        ids.push_back(model->data(index, DuplicateRoleId).toString());
    QModelIndexList failed;
    // Replaces the ids with those whose files really went to the trash, so a file that stayed on
    // the drive is not reported as deleted.
    if (fromDrive)
        ids = TrashFiles(selected, failed);
    emit deleteDuplicates(ids, fromDrive);
    if (!failed.isEmpty()) {
        // set_difference needs both lists sorted. With rows 0, 1 and 3 selected and row 1 failed,
        // rows 0 and 3 are kept.
        std::sort(selected.begin(), selected.end());
        std::sort(failed.begin(), failed.end());
        QModelIndexList kept;
        std::set_difference(selected.begin(), selected.end(), failed.begin(), failed.end(), std::back_inserter(kept));
        // The later removal takes out whatever is marked, so the failed rows must lose their marks
        // first to stay in the list.
        model->setData(QModelIndex(), QVariant::fromValue(kept), DuplicateRoleSetMarked);
        ShowNotDeletedWarning(failed.size());
    }
    model->setData(QModelIndex(), QVariant(), DuplicateRoleRemoveMarked);
    // One copy alone is no duplicate. Deleting 1 of 3 leaves the group open with 2; deleting 2 of
    // 3 drops it.
    if (model->rowCount() >= 2) {
        UpdateTitle();
        return;
    }
    DropCurrentGroup();
}

// Deleting every copy from the drive would leave no copy of the photo anywhere: ask once more.
bool DuplicateDialog::ConfirmNoCopyLeft(int marked) const
{
    // With 3 copies, marking 2 passes without a question and marking all 3 asks.
    if (marked < m_models[m_current]->data(QModelIndex(), DuplicateRoleCount).toInt())
        return true;
    Util::AlertBox box(Util::AlertBox::Question, tr("Warning!"),
                       tr("Every copy of this photo is marked. If you delete them from the drive, no copy of the "
                          "photo will remain. Delete all of them?"),
                       QMessageBox::Yes | QMessageBox::No, const_cast<DuplicateDialog*>(this),
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Sorvent::StyleAlertBox(box, {}, QMessageBox::No);
    return box.Exec() == QMessageBox::Yes;
}

// Tries every file once and the failed ones a second time. `failed` ends up with the rows that
// failed in both passes, and the returned ids belong to the files that were moved. A file that
// succeeds on the second try comes after the others, so the ids need not follow the order of the
// rows.
std::vector<QString> DuplicateDialog::TrashFiles(QModelIndexList const& rows, QModelIndexList& failed) const
{
    auto* model = m_models[m_current];
    std::vector<QString> trashed;
    QModelIndexList pending = rows;
    for (int pass = 0; pass < 2 && !pending.isEmpty(); ++pass) {
        // Emptied before each pass; otherwise a file moved on the second try would still count as
        // failed.
        failed.clear();
        for (auto const& index : pending) {
            QString const path = model->data(index, DuplicateRolePath).value<ioPath>().toQString();
            if (QFile::moveToTrash(path)) {
                trashed.push_back(model->data(index, DuplicateRoleId).toString());
                continue;
            }
            LOG(WARNING) << "Could not move " << path.toStdString() << " to the trash";
            failed.push_back(index);
        }
        pending = failed;
    }
    return trashed;
}

void DuplicateDialog::ShowNotDeletedWarning(int count)
{
    Util::AlertBox box(Util::AlertBox::Warning, tr("Warning!"), tr("%1 files have not been deleted").arg(count),
                       QMessageBox::Ok, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

void DuplicateDialog::DropCurrentGroup()
{
    int const removed = m_current;
    m_models.erase(m_models.begin() + removed);
    if (m_models.empty()) {
        // The handlers for clicks, the context menu and deletion test for this value before they
        // use a model.
        m_current = -1;
        m_ui->deleteButton->setEnabled(false);
        m_ui->stackedWidget->setCurrentIndex(EMPTY_PAGE);
        return;
    }
    // Goes to the group before the removed one, or to the last if the first was removed. Of 4
    // groups, removing index 2 shows 1, and removing 0 shows 2, the last of the 3 left.
    int const next = removed == 0 ? static_cast<int>(m_models.size()) - 1 : removed - 1;
    ShowGroup(next, removed);
}

} // namespace Kelvor::Brisken
