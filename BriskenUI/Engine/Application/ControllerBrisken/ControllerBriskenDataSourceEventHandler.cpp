/*
 * Reacts to what the data source and the preview cache report while files are being added. Before
 * an import is written, the user is asked about images that are already known; afterwards the
 * added and restored items go into the undo journal and a toast is shown. Import calls may arrive
 * on a worker thread, so those handlers repeat themselves on the controller's own thread before
 * touching the interface or the journal. Separately, cached previews are checked against the
 * stored file size and time, and changed files are queued for processing again.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"

#include "BriskenInt/DeletedStatus.h"
#include "BriskenInt/SystemID.h"

#include <QThread>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

QMessageBox::StandardButton AskAboutAddedFiles(QString const& text, QMessageBox::StandardButtons buttons)
{
    return ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Information, ControllerBrisken::tr("Information"),
                                                   text, buttons);
}

bool SameIdIgnoringCase(QString const& left, QString const& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace

// An import writes its rows off the GUI thread; the question and the record of the add are the GUI
// thread's all the same, and the write waits for them.
bool ControllerBrisken::CheckDataAdd(unsigned long total, unsigned long present, unsigned long archived,
                                     unsigned long purged) const
{
    if (present == 0)
        return true;
    if (QThread::currentThread() != thread()) {
        bool answer = false;
        // The lambda writes to a local by reference and the result is read on the next line, so
        // this call has to block until the lambda has run. The second pass finds itself on the
        // controller's thread and goes on to the message box.
        AddFilesManager::RunOnGuiThread([&] { answer = CheckDataAdd(total, present, archived, purged); });
        return answer;
    }
    // With nothing new to import the box only informs, and the answer is false whichever way it is
    // closed.
    if (present == total) {
        AskAboutAddedFiles(total == 1 ? tr("The selected image has already been added to Brisken")
                                      : tr("All selected images have already been added to Brisken"),
                           QMessageBox::Ok);
        return false;
    }
    // QString::arg fills the lowest-numbered marker still in the text, so the singular message,
    // which has only %2, needs just the total. For 1 of 5 it reads "One of 5"; for 3 of 5 the two
    // arg calls fill %1 and then %2.
    QString const text =
        present == 1 ? tr("One of %2 selected images has already been added to Brisken. Only new images will be added!")
                           .arg(total)
                     : tr("%1 of %2 selected images have already been added to Brisken. Only new images will be added!")
                           .arg(present)
                           .arg(total);
    return AskAboutAddedFiles(text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void ControllerBrisken::OnDataToParentAdded(QString const& parentId, DataModels const& added,
                                            DataModels const& restored)
{
    if (m_impl->tagCreationInProgress)
        return;
    // Leaving here also keeps an empty step out of the undo journal.
    if (added.empty() && restored.empty())
        return;
    if (QThread::currentThread() != thread()) {
        AddFilesManager::RunOnGuiThread([&] { OnDataToParentAdded(parentId, added, restored); });
        return;
    }
    // Recording comes before the toast checks, so an add that shows no toast can still be undone.
    RecordAddedItems(parentId, added, restored);
    if (parentId == SystemID::AllAlbums) {
        // An add that only restored albums names no new album; the restore has its own toast.
        if (added.empty() || m_impl->uiController.GetCurrentState() == BriskenState::ChoosePhotoOrAlbum)
            return;
        ShowNotification(NotificationType::Created, ItemType::Album, added.front().name, added.size(),
                         SystemID::AllAlbums, {}, DataModel::ToIds(added));
        return;
    }
    // Restored photos count as loaded too: 3 new and 2 restored are announced as 5.
    if (parentId == SystemID::AllPhotos)
        ShowNotification(NotificationType::Loaded, ItemType::Photo, {}, added.size() + restored.size());
}

// Each entry holds the status before and after the add. A new item goes back to permanently
// deleted on undo, while one that came out of the archive goes back to the archive.
void ControllerBrisken::RecordAddedItems(QString const& parentId, DataModels const& added, DataModels const& restored)
{
    auto& undo = *m_impl->undo;
    undo.ItemStart(IUndo::Action::Add, GetUndoTarget(parentId), m_impl->uiController.WasNewPhotoAddedForAlbum());
    for (auto const& item : added)
        undo.AddDelete(item, DeletedStatus::DeletedPermanently, DeletedStatus::NotDeleted);
    for (auto const& item : restored)
        undo.AddDelete(item, DeletedStatus::Deleted, DeletedStatus::NotDeleted);
    undo.ItemStop(false);
}

void ControllerBrisken::OnPreviewCached(std::vector<std::pair<QString, ioPath>> const& items)
{
    std::vector<QString> ids;
    ids.reserve(items.size());
    for (auto const& item : items)
        ids.push_back(item.first);
    auto processed = m_impl->dataSource->GetProcessed(std::move(ids));
    if (processed.empty())
        return;

    auto sorted = items;
    auto const lessIgnoringCase = [](auto const& left, auto const& right) {
        return left.first.compare(right.first, Qt::CaseInsensitive) < 0;
    };
    // The search below must use this same comparison; a case-sensitive order on either side would
    // make lower_bound miss ids that differ only in case.
    std::sort(sorted.begin(), sorted.end(), lessIgnoringCase);

    std::vector<ProcessQueueItem> changed;
    for (auto& entry : processed) {
        // The empty path is a filler, since the comparison reads only the id.
        std::pair<QString, ioPath> const key{entry.id, ioPath()};
        auto const found = std::lower_bound(sorted.begin(), sorted.end(), key, lessIgnoringCase);
        // lower_bound returns the first id that is not smaller, which need not be a match: looking
        // for "b2" among "A1" and "C3" lands on "C3" and is skipped here.
        if (found == sorted.end() || !SameIdIgnoringCase(found->first, entry.id))
            continue;
        auto const& path = found->second;
        // A difference in either value is enough to count the file as changed since it was
        // processed.
        if (path.file_size() != entry.fileSize || static_cast<std::int64_t>(path.last_write_time()) != entry.fileTime)
            changed.push_back(std::move(entry));
    }
    if (changed.empty())
        return;
    m_impl->dataSource->EnqueueProcess(std::move(changed));
    StartProcessing();
}

} // namespace Kelvor::Brisken
