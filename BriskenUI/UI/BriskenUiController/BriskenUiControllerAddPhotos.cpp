/*
 * Brings image files into the catalogue, either picked or dropped by the user or sent back by the
 * photo editor. User imports meet in ImportFiles, which filters the files, lets the user settle
 * which ones are copied first, copies on a worker thread if needed, and hands the final paths to
 * the AddFilesManager. Its completion callback leads to OnFilesImported, which links the written
 * photos, reports failures and updates selection and album state. Files from the editor take a
 * shorter path through OnFileReceived, without progress bar or copying. Callbacks can arrive after
 * the controller is gone, so they hold it through a QPointer and test it first.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Workspace/ImportProgressBar.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "Dunmere/FormatHelperQt.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/FunctorExecutionForwarder.h"

#include "Quolm/Application.h"

#include "SorventUtil/StyleAlertBox.h"

#include "Velmora/Exception.h"

#include <QFileInfo>
#include <QPointer>
#include <QStackedWidget>
#include <QThread>

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using CopyPlan = QList<QPair<QString, QString>>;

// An import of 20 files leaves the bar unstarted; one of 21 starts it.
constexpr int VISIBLE_PROGRESS_FROM = 21;

// A step with an empty first path needs no copy, and its second path is where the file already
// lies. A plan of ("", "/a.jpg") and ("/usb/b.jpg", "/pics/b.jpg") gives true because of the
// second step.
bool NeedsCopy(CopyPlan const& plan)
{
    return std::any_of(plan.begin(), plan.end(), [](auto const& step) { return !step.first.isEmpty(); });
}

// Keeps the order of the plan. It is used when no step needs a copy, so every returned path can be
// imported as it stands.
QList<QString> FinalPaths(CopyPlan const& plan)
{
    QList<QString> paths;
    for (auto const& step : plan)
        paths.append(step.second);
    return paths;
}

void ReportFailedCopies(QList<QPair<QString, QString>> const& failed)
{
    if (failed.isEmpty())
        return;
    QStringList names;
    // The log gets both full paths, while the box lists bare file names to stay readable.
    for (auto const& [source, destination] : failed) {
        LOG(WARNING) << "Could not copy " << source.toStdString() << " to " << destination.toStdString();
        names.append(QFileInfo(source).fileName());
    }
    ControllerBriskenHelper::ShowMessageBox(
        Util::AlertBox::Warning, QObject::tr("Attention"),
        QObject::tr("These photos could not be copied and will not be added:\n%1").arg(names.join('\n')),
        QMessageBox::Ok);
}

// Files that the import worker could not read are named with their reasons, as the readability
// check names its own; the others were added, so the box only informs.
void ReportUnreadableFiles(QList<Util::UnreadableFile> const& failed, bool noneAdded)
{
    if (failed.isEmpty())
        return;
    for (auto const& file : failed)
        LOG(WARNING) << "Not added: " << file.path.toStdString() << ": " << file.reason.toStdString();
    Util::ShowUnreadableFiles(failed, noneAdded, QMessageBox::Ok);
}

bool IsDiskFull(std::string const& description)
{
    // The cause is known only as text, so two wordings are matched without regard to case: "Disk
    // Full" and "disk is full" both count.
    QString const text = QString::fromStdString(description);
    return text.contains("disk is full", Qt::CaseInsensitive) || text.contains("disk full", Qt::CaseInsensitive);
}

// What a failed write of the catalogue means to the user; the SQL layer's text goes in the details.
QString CatalogueWriteFailure(std::string const& description)
{
    QString const text = QString::fromStdString(description);
    // The returned phrase is set into the middle of a sentence, hence no capital and no full stop.
    // The first match wins, so a text that mentions both a full disk and a lock is reported as a
    // full disk.
    if (IsDiskFull(description))
        return QObject::tr("the disk that holds the catalogue is full");
    if (text.contains("readonly", Qt::CaseInsensitive) || text.contains("read-only", Qt::CaseInsensitive))
        return QObject::tr("the catalogue cannot be written (it is read-only)");
    if (text.contains("locked", Qt::CaseInsensitive) || text.contains("busy", Qt::CaseInsensitive))
        return QObject::tr("the catalogue is in use by another program");
    return QObject::tr("the catalogue could not be written");
}

// Tells that `kept` of the `count` photos of an import are in the catalogue (none when `kept` is 0).
void ReportImportNotStored(std::size_t kept, std::size_t count, std::string const& description)
{
    QString text;
    if (kept == 0) {
        LOG(ERROR) << "The import of " << count << " photos was not stored: " << description;
        text = QObject::tr("The photos were not added: %1. Nothing else in the catalogue was changed; "
                           "add them again when the cause is mended.")
                   .arg(CatalogueWriteFailure(description));
    } else {
        LOG(ERROR) << "Of the import of " << count << " photos only " << kept << " were stored: " << description;
        // A full disk has a sentence of its own, and other causes are filled in as %3. With kept 3
        // and count 10 both begin "3 of the 10 photos were added".
        text = IsDiskFull(description)
                   ? QObject::tr("%1 of the %2 photos were added before the disk that holds the catalogue was "
                                 "full; the others were not added. Nothing else in the catalogue was changed; "
                                 "add the others again when there is room.")
                         .arg(kept)
                         .arg(count)
                   : QObject::tr("%1 of the %2 photos were added before the catalogue could not be written any "
                                 "more (%3); the others were not added. Nothing else in the catalogue was "
                                 "changed; add the others again when the cause is mended.")
                         .arg(kept)
                         .arg(count)
                         .arg(CatalogueWriteFailure(description));
    }
    Util::AlertBox box(Util::AlertBox::Warning, QObject::tr("Attention"), text, QMessageBox::Ok,
                       App::Application::GetMainWindow());
    box.GetMessageBox().setDetailedText(QString::fromStdString(description));
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

// Copies on a worker thread; `done` runs on the GUI thread with the paths to import.
void CopyThenRun(CopyPlan const& plan, std::function<void(QList<QString> const&)> done)
{
    // Created on the calling thread and shared with the worker, which uses it to send the result
    // back instead of touching widgets itself.
    auto forwarder = std::make_shared<Util::FunctorExecutionForwarder>();
    QThread* worker = QThread::create([plan, forwarder, done = std::move(done)] {
        auto result = std::make_shared<Util::CopyBeforeAddResult>(Util::CopyFilesBeforeAdd(plan));
        forwarder->Forward([result, done] {
            // Failed copies are reported first, and only the paths in `added` go on. That list can
            // be empty, so `done` has to cope with an empty list.
            ReportFailedCopies(result->failed);
            done(result->added);
        });
    });
    // Nothing else owns the thread object that QThread::create returns, so it deletes itself once
    // it has finished.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// The files to import. Files that cannot be read are asked about at once, as the readability check
// does; files refused for what they are (names, pipes, folders) go into `deferred`, so that the box
// at the end of the import names them with the files the import itself could not add, in one list.
QList<QString> CheckReadable(QList<QString> const& files, QList<Util::UnreadableFile>& deferred)
{
    auto check = Util::CheckFilesReadableWithReasons(files);
    bool const anyUnreadable =
        std::any_of(check.unreadable.begin(), check.unreadable.end(),
                    [](Util::UnreadableFile const& file) { return file.kind == Util::NotAddedKind::Unreadable; });
    // The dialog gets the complete list again, and `deferred` stays empty, so no file is named
    // both here and at the end. With two good photos and one folder the dialog is skipped: the
    // photos are returned and the folder is deferred.
    if (anyUnreadable || check.readable.isEmpty())
        return Util::CheckFilesReadableDialog(files);
    deferred = check.unreadable;
    return check.readable;
}

} // namespace

void BriskenUiController::AddNewFilesToCurrentId(LaunchMode mode, QList<QString> const& files, bool selectAdded)
{
    // Without a preview page or a model there is no current id, and the import runs with an empty
    // parent id.
    QString const parentId =
        m_previewPage && m_previewPage->GetPreviewModel() ? m_controller->GetCurrentIDModelPreview() : QString();
    ImportFiles(mode, files, parentId, selectAdded, false);
}

void BriskenUiController::AddFirstPhoto(LaunchMode mode, QList<QString> const& files, bool selectAdded)
{
    // The last argument marks a first photo, which lets OnFilesImported stop early if a photo view
    // is already open.
    ImportFiles(mode, files, SystemID::AllPhotos, selectAdded, true);
}

// Returns before the import is done: the copying and the manager's callbacks finish later.
// Whatever they need is therefore captured by value or through a guarded pointer.
void BriskenUiController::ImportFiles(LaunchMode mode, QList<QString> const& files, QString const& parentId,
                                      bool selectAdded, bool firstPhoto)
{
    QList<Util::UnreadableFile> deferred;
    QList<QString> const readable = CheckReadable(files, deferred);
    if (readable.isEmpty())
        return;
    CopyPlan const plan = Util::CheckFilesToCopyBeforeAddDialog(readable);
    if (plan.isEmpty())
        return;
    QWidget* central = GetCentralWidget();
    // Horizontal distance between the centres of the central widget and the workspace page, in
    // global coordinates. Centres at x 900 and 800 give 100; if either widget is missing the
    // offset is 0.
    int const xOffset = central && m_workspacePage
                            ? central->mapToGlobal(central->rect().center()).x() -
                                  m_workspacePage->mapToGlobal(m_workspacePage->rect().center()).x()
                            : 0;
    auto bar = ImportProgressBar::Create(m_workspacePage, xOffset);
    // Unordered is replaced by AllPhotos as the parent; any other id, the empty one included,
    // passes unchanged.
    QString const parent = parentId == SystemID::Unordered ? SystemID::AllPhotos : parentId;
    QPointer<BriskenUiController> self = this;
    auto import = [self, mode, parent, bar, selectAdded, firstPhoto, deferred](QList<QString> const& paths) {
        // The list is empty when every copy failed, which ReportFailedCopies has already told the
        // user.
        if (!self || paths.isEmpty())
            return;
        if (paths.size() >= VISIBLE_PROGRESS_FROM)
            bar->Start(paths.size());
        auto progress = bar->GetProgressController();
        // The completion lambda is not mutable, so it could not reset a shared_ptr it captured
        // directly. Through this extra level it can let go of the bar, and copies of the lambda
        // see the same change.
        auto holder = std::make_shared<std::shared_ptr<ImportProgressBar>>(bar);
        // The manager belongs to the controller, so its writer never outlives it.
        ControllerBrisken* controller = self->m_controller;
        // Two callbacks follow: the first stores the records, the second receives the written ids
        // and any exception and carries the result to the interface.
        self->m_controller->GetAddFilesManager().AddFiles(
            parent, paths, progress,
            [controller](DataModels const& records, AddFilesManager::AttributeMap const& attributes) {
                return controller->WriteNewFiles(records, attributes);
            },
            [self, mode, holder, progress, selectAdded, firstPhoto,
             deferred](QString const& parentId, DataModels const& records, AddFilesManager::AttributeMap const&,
                       std::vector<QString> const& written, std::exception_ptr const& failure) {
                (*holder)->hide();
                // The controller may have been destroyed during the import; the bar is still
                // hidden and released in that case.
                if (self)
                    self->OnFilesImported(mode, parentId, records, written, failure, selectAdded, firstPhoto);
                progress->Notify(records.empty() ? 3 : 2);
                holder->reset();
                // Files refused beforehand and files that failed during the import form one list:
                // a folder in `deferred` plus two late failures give three entries. A stopped
                // import shows no such box.
                if (self && !progress->CheckForStop())
                    ReportUnreadableFiles(deferred + self->m_controller->GetAddFilesManager().LastFailures(),
                                          records.empty());
            });
    };
    if (!NeedsCopy(plan)) {
        import(FinalPaths(plan));
        return;
    }
    // Becomes null if the bar is destroyed while files are being copied, and the import is then
    // dropped.
    QPointer<ImportProgressBar> guard = bar.get();
    CopyThenRun(plan, [guard, import](QList<QString> const& added) {
        if (!guard)
            return;
        // The continuation has to be in place before OnFinished is called, because the import is
        // started through it and not from here.
        guard->SetContinuation([import, added] { import(added); });
        guard->OnFinished(2);
    });
}

void BriskenUiController::OnFilesImported(LaunchMode mode, QString const& parentId, DataModels const& records,
                                          std::vector<QString> const& written, std::exception_ptr const& failure,
                                          bool selectAdded, bool firstPhoto)
{
    // An empty result means nothing was linked and any failure has already been shown, so
    // selection and album state stay as they were.
    std::vector<QString> const ids = AddWrittenFilesOrReport(mode, parentId, records, written, failure);
    if (ids.empty())
        return;
    // With a photo view already open, a first-photo import changes neither the selection nor the
    // album state.
    if (firstPhoto && IsViewPhotoState(GetCurrentState()))
        return;
    if (selectAdded)
        m_controller->SelectItems(ids, false);
    if (GetCurrentState() != S::ChoosePhotoOrAlbum)
        return;
    for (auto const& id : ids)
        m_machine->AddNewPhotoForAlbum(id);
    // ChoosePhotoOrAlbum also serves choosing items for an existing album or tag. Only while a new
    // album is being built are the imported photos marked for it.
    if (m_buildingAlbum)
        m_controller->MarkImportedForAlbum(ids);
}

std::vector<QString> BriskenUiController::AddNewFilesOrReport(LaunchMode mode, QString const& parentId,
                                                              DataModels const& records,
                                                              AddFilesManager::AttributeMap const& attributes)
{
    // An exception turns into a message with 0 photos kept and an empty result, which
    // OnFileReceived takes as its sign to stop.
    try {
        return m_controller->AddNewFiles(mode, parentId, records, attributes);
    } catch (std::exception const& e) {
        ReportImportNotStored(0, records.size(), DescriptionOrDefault(e));
    }
    return {};
}

std::vector<QString> BriskenUiController::AddWrittenFilesOrReport(LaunchMode mode, QString const& parentId,
                                                                  DataModels const& records,
                                                                  std::vector<QString> const& written,
                                                                  std::exception_ptr const& failure)
{
    try {
        // Rethrowing lets the handlers below sort a failure of the write by type, together with
        // exceptions from the linking. Handlers are tried in order, so the partial case stands
        // before the general one.
        if (failure)
            std::rethrow_exception(failure);
        return m_controller->AddWrittenFiles(mode, parentId, written);
    } catch (DataSourcePartlyAddedException const& e) {
        // The photos that stay in the catalogue are shown at once, as a whole import's are.
        auto const* kept = boost::get_error_info<TagKeptIds>(e);
        std::vector<QString> shown;
        // Linking has its own try block so that a second failure cannot suppress the report. If 4
        // of 10 photos were kept and linking throws, `shown` is empty but the box still says 4 of
        // 10.
        try {
            if (kept)
                shown = m_controller->AddWrittenFiles(mode, parentId, *kept);
        } catch (std::exception const& linking) {
            LOG(ERROR) << "The photos kept of a failed import were not all linked: " << DescriptionOrDefault(linking);
        }
        // An exception that carries no kept ids is reported as 0 photos stored.
        ReportImportNotStored(kept ? kept->size() : 0, records.size(), DescriptionOrDefault(e));
        return shown;
    } catch (std::exception const& e) {
        ReportImportNotStored(0, records.size(), DescriptionOrDefault(e));
    }
    return {};
}

void BriskenUiController::OnFileReceived(QString const& sourcePath, QString const& newPath)
{
    QFileInfo const received(newPath);
    // The canonical path is empty for a file that does not exist and has symbolic links resolved,
    // so the checks and the import both work on the real file.
    QString const canonical = received.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile() ||
        !Ambrel::FormatHelperQt::CanOpenFile(canonical, true)) {
        LOG(WARNING) << "A file from the photo editor was refused: " << newPath.toStdString()
                     << " is not an existing image file";
        return;
    }
    // The connected slot answers by writing to this variable, so it must run synchronously. With
    // no slot connected the value stays false and the file is refused.
    bool handed = false;
    emit isHandedToEditor(sourcePath, handed);
    if (!handed) {
        LOG(WARNING) << "A file from the photo editor was refused: its original " << sourcePath.toStdString()
                     << " was not handed to the editor";
        return;
    }
    if (!m_controller->ContainsPath(sourcePath)) {
        LOG(WARNING) << "A file from the photo editor was refused: its original " << sourcePath.toStdString()
                     << " is not in the catalogue";
        return;
    }
    QPointer<BriskenUiController> self = this;
    // A single file needs no progress, hence nullptr. Here the one callback both writes and links
    // the record, through AddNewFilesOrReport.
    m_controller->GetAddFilesManager().AddFiles(
        SystemID::AllPhotos, {canonical}, nullptr,
        [self, sourcePath](QString const& parent, DataModels const& records,
                           AddFilesManager::AttributeMap const& attributes) {
            if (!self)
                return;
            auto& controller = *self->m_controller;
            if (self->AddNewFilesOrReport(LaunchMode::External, parent, records, attributes).empty())
                return;
            // The artifacts are copied only once the new record is stored, and the model is
            // refreshed before the new photo is selected in it.
            controller.CopyArtifacts(sourcePath, records);
            controller.UpdatePreviewModel();
            controller.SelectItems(DataModel::ToIds(records), false);
            self->m_backStack->AddSelected(records.front().id);
            emit self->notifyReceived(sourcePath, records.front());
            // If the empty screen was standing in for the view of all or of unordered photos, it
            // no longer applies after this import, so the view changes to AllPhotos.
            BriskenState const empty = self->m_emptyTargetState;
            if (self->GetCurrentState() == S::EmptyState &&
                (empty == S::ViewAllPhoto || empty == S::ViewUnorderedPhoto))
                self->HandleTreeItemClicked(SystemID::AllPhotos, QString(), true);
        });
}

} // namespace Kelvor::Brisken
