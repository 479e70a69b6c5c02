/*
 * Moves items to the archive, deletes them for good, takes photos out of an album and restores
 * archived items. The public handlers take either the current selection or an explicit list, and
 * both kinds of delete end in OnDeleteDataImpl, which splits the list, asks if needed, writes to
 * the data source and then informs the undo journal, the views, the statistics and the user. The
 * record flag separates a user's action from a replay of the journal: a replay changes data and
 * refreshes views but records nothing and shows no question or toast.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/AlertBox.h"

#include "Quolm/Application.h"

#include "SorventUtil/StyleAlertBox.h"

#include <QAbstractButton>
#include <QModelIndex>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// Attribute 5 marks the photos imported while an album is being built.
constexpr DataAttributeId ImportedForAlbumAttribute = 5;

// The standard buttons are relabelled, so callers must read Yes as removal from the album and No
// as transfer to the archive.
QMessageBox::StandardButton AskDeleteFromAlbum()
{
    QString const text =
        ControllerBrisken::tr("Do you want to delete photos from the album or transfer them to the archive?");
    Util::AlertBox box(Util::AlertBox::Warning, ControllerBrisken::tr("Attention"), text,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, App::Application::GetMainWindow());
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.GetMessageBox().button(QMessageBox::Yes)->setText(ControllerBrisken::tr("Delete from album"));
    box.GetMessageBox().button(QMessageBox::No)->setText(ControllerBrisken::tr("Transfer to archive"));
    return box.Exec();
}

bool ConfirmLostPhotosRemoval()
{
    Util::AlertBox box(Util::AlertBox::Information, ControllerBrisken::tr("Attention"),
                       ControllerBrisken::tr("Among the selected photos are the lost ones. Such photos will be removed "
                                             "without any space in the Archive!"),
                       QMessageBox::Ok | QMessageBox::Cancel, App::Application::GetMainWindow());
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    return box.Exec() == QMessageBox::Ok;
}

} // namespace

void ControllerBrisken::OnDeleteData(LaunchMode mode)
{
    OnDeleteData(mode, GetSelectedData(false), true);
}

void ControllerBrisken::OnDeleteData(LaunchMode mode, DataModels const& items, bool record)
{
    if (items.empty())
        return;
    auto const& ui = m_impl->uiController;
    BriskenState const state = ui.GetCurrentState();
    // The previous state counts as well, so a photo opened from an album is still treated as being
    // inside it.
    bool const inAlbum = state == BriskenState::ViewAlbum || ui.GetPreviousState() == BriskenState::ViewAlbum;
    // The call that asks the user stands last in the condition, so the question appears only when
    // all the other checks hold. A true result means the request has been dealt with, even by
    // Cancel; false lets the normal delete go on.
    if (inAlbum && !IsSearchState(state) && state != BriskenState::ChoosePhotoOrAlbum &&
        GetDataType(items.front().id) == static_cast<int>(ItemType::Photo) && DeleteDataFromAlbum(items, record))
        return;
    OnDeleteDataImpl(mode, items, false, record, true);
}

bool ControllerBrisken::DeleteDataFromAlbum(DataModels const& items, bool ask)
{
    if (items.empty())
        return true;
    // A replay must not ask, so it falls through to the archive path.
    if (!ask)
        return false;
    switch (AskDeleteFromAlbum()) {
    case QMessageBox::Cancel:
        return true;
    case QMessageBox::Yes:
        break;
    default:
        return false;
    }
    auto const& ui = m_impl->uiController;
    BriskenStateChangeRequest request(ui.GetCurrentState(), ui.GetPreviousState(),
                                      {{BriskenStateChangeRequest::KEY_DATA_MODELS, QVariant::fromValue(items)}});
    // The accepted flag is read right after the emit, so a receiver has to set it during the
    // signal, through a direct connection. A refusal leaves the album as it was.
    emit requestStateChange(request);
    if (!request.accepted)
        return true;
    // The album is identified by the model now shown in the preview; without an id there is
    // nothing to remove from.
    QString const albumId = PreviewData(RoleModelId).toString();
    if (albumId.isEmpty())
        return true;
    auto const ids = DataModel::ToIds(items);
    m_impl->dataSource->RemoveChildren(albumId, ids);
    EmitDataUpdated(CheckStateReason::RemovedFromAlbum, ids);
    return true;
}

// The order matters: the split and the question come first, so that cancelling leaves every item
// untouched, and the journal is written only after the data source has been changed. Callers use
// record for user actions and notify to choose whether the data-updated signals go out.
void ControllerBrisken::OnDeleteDataImpl(LaunchMode mode, DataModels const& items, bool permanently, bool record,
                                         bool notify)
{
    if (items.empty())
        return;
    auto& ui = m_impl->uiController;
    auto& source = *m_impl->dataSource;
    bool const buildingAlbum = ui.WasNewPhotoAddedForAlbum();
    // A replay of the undo journal archives exactly what the journal holds: it never asks, and a lost
    // file does not turn the recorded archive step into a permanent delete.
    bool const replay = !record && !permanently;

    DataModels toDelete;
    DataModels toArchive;
    for (auto const& item : items) {
        bool const importedForAlbum =
            buildingAlbum && !source.GetDataAttribute(item.id, ImportedForAlbumAttribute).isEmpty();
        // For example, a user deletes 5 photos outside album building and 2 of them are lost: 2 go
        // to toDelete and 3 to toArchive. With permanently set, all 5 go to toDelete.
        if (permanently || importedForAlbum || (!replay && item.IsLost()))
            toDelete.push_back(item);
        else
            toArchive.push_back(item);
    }
    auto const deleteIds = DataModel::ToIds(toDelete);
    auto const archiveIds = DataModel::ToIds(toArchive);
    // An explicit permanent delete leaves this false, since the warning about items bypassing the
    // archive would tell the user nothing new.
    bool const lostAmongThem = !permanently && std::any_of(toDelete.begin(), toDelete.end(),
                                                           [](DataModel const& item) { return item.IsLost(); });
    BriskenState const state = ui.GetCurrentState();
    if (record && lostAmongThem && state != BriskenState::ViewArchive && !ConfirmLostPhotosRemoval())
        return;

    if (!deleteIds.empty())
        source.DeleteDataPermanently(deleteIds);
    if (!archiveIds.empty())
        source.DeleteData(archiveIds);
    // Only the archived part becomes an undo step, because a permanently deleted item cannot be
    // brought back.
    if (record && !toArchive.empty()) {
        auto& undo = *m_impl->undo;
        undo.ItemStart(IUndo::Action::Remove, GetUndoTarget(items.front().type), false);
        for (auto const& item : toArchive)
            undo.AddDelete(item, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
        undo.ItemStop(false);
    }
    ui.OnNewPhotoDeletedForAlbum(deleteIds);
    ui.OnNewPhotoDeletedForAlbum(archiveIds);
    for (auto const& item : items)
        if (!item.path.empty())
            emit resetWorkspaceControllerCache(item.path.utf8string());
    // The ids deleted for good are handed to the journal for cleanup, as earlier steps may still
    // refer to them.
    if (record && !deleteIds.empty())
        m_impl->undo->Cleanup(deleteIds);
    // A mixed batch sends two signals, each with its own reason and only its own ids.
    if (notify) {
        if (!archiveIds.empty())
            EmitDataUpdated(CheckStateReason::MovedToArchive, archiveIds);
        if (!deleteIds.empty())
            EmitDataUpdated(CheckStateReason::DeletedPermanently, deleteIds);
    }
    if (!record)
        return;
    auto parameters = UpdateStat(items.front().type, UpdateStat(mode, items.size(), {}));
    if (parameters.count(Crestal::IStatisticsEventHandler::KEY_ITEM_TYPE) != 0) {
        // Photos imported for the album being built count as a permanent delete only if nothing
        // was archived along with them. Lost files removed outside album building are still
        // reported as an ordinary delete.
        bool const anyPermanent = permanently || (buildingAlbum && !deleteIds.empty() && archiveIds.empty());
        SendStatistics(anyPermanent ? Crestal::IStatisticsEventHandler::NAME_DELETE_ITEMS_PERMANENTLY
                                    : Crestal::IStatisticsEventHandler::NAME_DELETE_ITEMS,
                       std::move(parameters));
    }
    ShowDeleteNotification(mode, items, archiveIds, deleteIds.size());
}

// Reads the first item for the type and name, so the list must not be empty; OnDeleteDataImpl has
// already returned in that case.
void ControllerBrisken::ShowDeleteNotification(LaunchMode mode, DataModels const& items,
                                               std::vector<QString> const& archiveIds, std::size_t deleted) const
{
    auto const type = items.front().type;
    bool const photoOrAlbum = type == ItemType::Photo || type == ItemType::Album;
    if (!photoOrAlbum || m_impl->uiController.GetCurrentState() == BriskenState::ChoosePhotoOrAlbum)
        return;
    // The demo is offered before the launch mode is checked, so a delete from a tile button can
    // still start it although it shows no toast.
    if (!archiveIds.empty())
        m_impl->tours.ShowDemo(DemoInfoProvider::DemoTypes::PHOTO_OR_ALBUM_DELETE, DemoInfoProvider::StartMode::AtOnce);
    if (mode == LaunchMode::TileButton)
        return;
    QString const& name = items.front().name;
    // The archive toast wins in a mixed batch: with 3 archived and 2 deleted it reports 3, and the
    // 2 are not mentioned.
    if (!archiveIds.empty()) {
        ShowNotification(NotificationType::MovedToArchive, type, name, archiveIds.size(), SystemID::Archive,
                         type == ItemType::Album ? SystemID::ArchiveAlbums : SystemID::ArchivePhotos, archiveIds);
        return;
    }
    if (deleted != 0)
        ShowNotification(NotificationType::Deleted, type, name, deleted);
}

void ControllerBrisken::OnDeleteDataPermanently(LaunchMode mode)
{
    OnDeleteDataPermanently(mode, GetSelectedData(false), true);
}

void ControllerBrisken::OnDeleteDataPermanently(LaunchMode mode, DataModels const& items, bool record)
{
    if (items.empty())
        return;
    OnDeleteDataImpl(mode, items, true, record, true);
    // This is safe to run unconditionally after the delete, because a permanent delete never stops
    // at the lost-photos question.
    m_impl->dataSource->ClearDeletedSimilarPhoto(DataModel::ToIds(items));
}

void ControllerBrisken::OnDeleteDuplicatedData(std::vector<QString> const& ids, bool permanently)
{
    if (ids.empty())
        return;
    // Recording stays on, so duplicates sent to the archive can be undone like any other delete.
    OnDeleteDataImpl(LaunchMode::Undefined, DataModel::FromId(ids), permanently, true, false);
    // No data-updated signal goes out for the dialog's deletes, so the side list's counts are set here.
    for (auto const* folder : {&SystemID::Unordered, &SystemID::AllPhotos, &SystemID::AllAlbums,
                               &SystemID::SimilarPhotos, &SystemID::Archive})
        UpdateTreeItem(*folder);
}

void ControllerBrisken::OnRestoreData(LaunchMode mode)
{
    OnRestoreData(mode, GetSelectedData(false), true);
}

void ControllerBrisken::OnRestoreData(LaunchMode mode, DataModels const& items, bool record)
{
    if (items.empty())
        return;
    auto const ids = DataModel::ToIds(items);
    m_impl->dataSource->RestoreData(ids);
    // A replay skips the journal, the statistics and the toast, but the signal at the end goes out
    // either way so that the views follow the data.
    if (record) {
        auto& undo = *m_impl->undo;
        undo.ItemStart(IUndo::Action::Restore, GetUndoTarget(items.front().type), false);
        for (auto const& item : items)
            undo.AddDelete(item, DeletedStatus::Deleted, DeletedStatus::NotDeleted);
        undo.ItemStop(false);
        SendStatistics(Crestal::IStatisticsEventHandler::NAME_RESTORE_ITEMS,
                       UpdateStat(items.front().type, UpdateStat(mode, ids.size(), {})));
        auto const type = items.front().type;
        ShowNotification(NotificationType::RestoredFromArchive, type, items.front().name, ids.size(),
                         type == ItemType::Photo ? SystemID::AllPhotos : SystemID::AllAlbums, {}, ids);
    }
    EmitDataUpdated(CheckStateReason::Restored, ids);
}

} // namespace Kelvor::Brisken
