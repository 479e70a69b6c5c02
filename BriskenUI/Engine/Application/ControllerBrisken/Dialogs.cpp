/*
 * Runs the commands that need an answer from the user: each opens a dialog and, once it is
 * accepted, passes the result to the data source or to another controller method. Overloads
 * without items fill them in from the current selection and call the full version, so the work is
 * written once. Most dialogs are local objects run with exec(), so a cancelled one returns before
 * anything is stored. Asking for an album name is different: it works through callbacks, which is
 * why it captures its data by value.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/AddPhotoToAlbumDialog.h"
#include "BriskenUI/UI/AddTagDialog.h"
#include "BriskenUI/UI/AlbumInfoDialog.h"
#include "BriskenUI/UI/CreateTagDialog.h"
#include "BriskenUI/UI/DataInfoDialog.h"
#include "BriskenUI/UI/DuplicateDialog.h"
#include "BriskenUI/UI/FindFileDialog.h"
#include "BriskenUI/UI/ITileRenamable.h"
#include "BriskenUI/UI/IconDialog.h"
#include "BriskenUI/UI/InputNameDialog.h"
#include "BriskenUI/UI/RemoveTagDialog.h"

#include "BriskenUI/Model/ModelsTreeWrapper.h"
#include "BriskenUI/Model/NewTagParameters.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/Uuid.h"

#include <QPointer>

#include <algorithm>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

using Registration = std::pair<QString, char const*>;

constexpr DataAttributeId TAG_ICON_ATTRIBUTE = 2;

// As in Receivers(), the signatures are plain text and select the overload, so each must follow
// its slot's declaration. The rows for selected items name the short overloads, which read the
// selection when the command arrives.
std::vector<Registration> const& DialogReceivers()
{
    namespace Id = IObjectsConnectorID;
    static std::vector<Registration> const receivers{
        {Id::ADD_PHOTO_TO_ALBUM, SLOT(OnAddPhotoToAlbum(LaunchMode, const std::vector<QString>&))},
        {Id::ADD_SELECTED_PHOTO_TO_ALBUM, SLOT(OnAddPhotoToAlbum(LaunchMode))},
        {Id::ADD_DATA_TO_TAG_DIALOG, SLOT(OnAddDataToTag(LaunchMode, const std::vector<QString>&))},
        {Id::ADD_SELECTED_DATA_TO_TAG_DIALOG, SLOT(OnAddDataToTag(LaunchMode))},
        {Id::REMOVE_TAG_FROM_DATA, SLOT(OnRemoveTagFromData(LaunchMode, const std::vector<QString>&))},
        {Id::REMOVE_TAG_FROM_SELECTED_DATA, SLOT(OnRemoveTagFromData(LaunchMode))},
        {Id::FIND_FILE, SLOT(OnFindFile(LaunchMode, const DataModel&))},
        {Id::GET_NEW_TAG_PARAMETERS, SLOT(OnGetNewTagParameters(NewTagParameters&))},
        {Id::SET_ICON_TAG, SLOT(OnSetIconTag(LaunchMode, const QString&))},
        {Id::SHOW_ALBUM_INFO, SLOT(OnShowAlbumInfo(LaunchMode, const DataModel&, ITileRenamable*))},
        {Id::SHOW_DATA_INFO, SLOT(OnShowDataInfo(LaunchMode, const DataModel&))},
        {Id::SHOW_DUPLICATE_DIALOG_SELECTED, SLOT(OnShowDuplicateDialog(LaunchMode))},
        {Id::SHOW_DUPLICATE_DIALOG_SINGLE, SLOT(OnShowDuplicateDialog(LaunchMode, DataModels))},
    };
    return receivers;
}

} // namespace

void ControllerBrisken::SetupDialogConnect()
{
    for (auto const& [channel, slot] : DialogReceivers())
        if (!Util::ObjectsConnector::registerReceiver(channel, this, slot, false))
            LOG(ERROR) << "The controller could not receive on " << channel.toStdString();
}

void ControllerBrisken::OnAddPhotoToAlbum(LaunchMode mode)
{
    OnAddPhotoToAlbum(mode, GetSelectedIds());
}

void ControllerBrisken::OnAddPhotoToAlbum(LaunchMode mode, std::vector<QString> const& ids)
{
    QString albumId;
    {
        // With no albums to choose from the dialog is never run, and albumId stays empty, which
        // leads to the question for a new name. The same happens if the dialog is accepted without
        // an album. The inner scope destroys this dialog before the next one opens.
        AddPhotoToAlbumDialog dialog(this, App::Application::GetMainWindow());
        if (dialog.GetAlbumsCount() != 0) {
            if (dialog.exec() != QDialog::Accepted)
                return;
            albumId = dialog.GetSelectedAlbumId();
        }
    }
    if (albumId.isEmpty()) {
        AskNewAlbumName(mode, ids);
        return;
    }
    AddToExistingAlbum(mode, albumId, ids);
}

void ControllerBrisken::AddToExistingAlbum(LaunchMode mode, QString const& albumId, std::vector<QString> const& ids)
{
    auto& source = *m_impl->dataSource;
    // Counted before and after the insertion, so the notification gives the real growth rather
    // than the length of the list. If an album goes from 10 to 12 children when 3 ids are passed,
    // the user is told 2, while the statistics report 3.
    int const before = source.GetChildrenCount(albumId);
    source.AddChildrenToParents({{albumId, ids}});
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_PHOTO_TO_ALBUM, UpdateStat(mode, ids.size(), {}));
    EmitDataUpdated(CheckStateReason::AddedToAlbum, ids);
    auto const album = source.GetData(albumId);
    int const added = source.GetChildrenCount(albumId) - before;
    // Undo mode stays silent here, even when the album has grown.
    if (mode != LaunchMode::Undo && added != 0)
        ShowNotification(NotificationType::AddedToAlbum, ItemType::Photo, album.name, static_cast<unsigned long>(added),
                         SystemID::AllAlbums, QString(), {albumId});
}

void ControllerBrisken::AskNewAlbumName(LaunchMode mode, std::vector<QString> const& ids)
{
    auto* input = new InputNameDialog(App::Application::GetMainWindow());
    input->Setup(tr("Input album name"), tr("Ok"), tr("Cancel"));
    // The callbacks can run after this method has returned, so they hold copies of mode and ids,
    // and the guard turns null if the dialog is destroyed first. The controller itself is captured
    // as a bare pointer and must outlive the dialog.
    QPointer<InputNameDialog> guard(input);
    input->Show(
        [this, mode, ids, guard](QString const& name) {
            bool taken = false;
            // The answer comes back through taken. A name already in use makes the callback return
            // false and no album is created; true is returned once CreateNewAlbum has been called.
            OnCheckContainsAlbumsByNames(taken, {name}, guard ? guard->GetToolTipPosition() : QPoint());
            if (taken)
                return false;
            CreateNewAlbum(mode, Album(DataModel(name, Sorvent::GenerateUuid(), ItemType::Album), ids,
                                       {{NEW_ALBUM_ATTRIBUTE, QString()}}));
            return true;
        },
        [this, mode] {
            // Cancelling changes no data; it is just recorded in the statistics.
            SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_NEW_ALBUM,
                           UpdateStat(mode, {{Crestal::IStatisticsEventHandler::KEY_RESULT,
                                              Crestal::IStatisticsEventHandler::VAL_RESULT_CANCEL}}));
        });
}

void ControllerBrisken::OnShowAlbumInfo(LaunchMode mode, DataModel const& album, ITileRenamable* tile)
{
    AlbumInfoDialog dialog(album, App::Application::GetMainWindow(), {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString const name = dialog.GetName();
    // An accepted dialog with the same name is no rename, so nothing is written or announced.
    if (name == album.name)
        return;
    // A tile that is still there does the rename itself, so the code below must not run as well.
    if (tile) {
        tile->Rename(name);
        return;
    }
    // The tile that asked is gone; the rename is stored all the same.
    DataModel renamed = m_impl->dataSource->GetData(album.id);
    // An empty id means the data source no longer has the album.
    if (renamed.id.isEmpty())
        return;
    // Copied before the name changes, because OnDataWasRenamed needs both the old and the new
    // record.
    DataModel const before = renamed;
    renamed.name = name;
    m_impl->dataSource->UpdateData({renamed});
    OnDataWasRenamed(mode, before, renamed);
}

void ControllerBrisken::OnFindFile(LaunchMode mode, DataModel const& lost)
{
    IFileFinderHandler::Found found;
    bool browsed = false;
    {
        FindFileDialog dialog(mode, *m_impl->dataSource, *this, *m_impl->finder, lost,
                              App::Application::GetMainWindow());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The result is copied out while the dialog exists; OnLostFileFound runs after it has been
        // destroyed.
        found = dialog.GetFound();
        browsed = dialog.GetFoundType(found);
    }
    OnLostFileFound(mode, lost, found, browsed);
}

void ControllerBrisken::OnShowDuplicateDialog(LaunchMode mode)
{
    OnShowDuplicateDialog(mode, DataModels());
}

void ControllerBrisken::OnShowDuplicateDialog(LaunchMode mode, DataModels items)
{
    // An empty list stands for the current selection, which is how the short overload uses this
    // method.
    auto const source = items.empty() ? m_impl->dataSource->GetData(GetSelectedIds()) : items;
    std::size_t groups = 0;
    DuplicateDialog dialog(App::Application::GetMainWindow());
    QPointer<DuplicateDialog> target(&dialog);
    // A result that arrives once the dialog is gone is dropped; closing it stops the search.
    FindDuplicateModels(source, dialog.GetProgressController(), &dialog,
                        [target, &groups](std::vector<QAbstractListModel*>&& models) {
                            // This check protects groups as well as the dialog. The dialog is
                            // declared after groups and so destroyed before it, which means that
                            // while target is not null the captured reference is still valid.
                            if (!target)
                                return;
                            groups = models.size();
                            target->Setup(std::move(models));
                        });
    // The direct connection runs the refresh inside exec(), as soon as the dialog finishes and
    // before the statistics are sent.
    connect(
        &dialog, &QDialog::finished, this, [this](int) { UpdatePreviewModel(); }, Qt::DirectConnection);
    dialog.exec();
    // If the dialog is closed before a result arrives, groups is still 0 and is reported as such.
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_FIND_DUPLICATES, UpdateStat(mode, source.size(), groups, {}));
}

void ControllerBrisken::OnShowDataInfo(LaunchMode, DataModel const& item)
{
    DataInfoDialog dialog(item, App::Application::GetMainWindow(), {});
    dialog.exec();
}

void ControllerBrisken::OnAddDataToTag(LaunchMode mode)
{
    OnAddDataToTag(mode, GetSelectedIds());
}

void ControllerBrisken::OnAddDataToTag(LaunchMode mode, std::vector<QString> const& ids)
{
    AddTagDialog dialog(this, App::Application::GetMainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // New tags are created only after the dialog is accepted, under the ids it has already given
    // them. They must be stored before OnAddDataToTag below, since the selected ids may include
    // them.
    for (auto const& [id, tag] : dialog.GetNewTag())
        OnCreateNewTag(mode, id, tag.first, tag.second);
    // Once after the loop: three new tags cost one reload, not three.
    ReloadTagsSection();
    OnAddDataToTag(mode, ids, dialog.GetSelectedId());
}

void ControllerBrisken::OnRemoveTagFromData(LaunchMode mode)
{
    OnRemoveTagFromData(mode, GetSelectedIds());
}

void ControllerBrisken::OnRemoveTagFromData(LaunchMode mode, std::vector<QString> const& ids)
{
    auto tags = m_impl->dataSource->GetTags(ids);
    // Sorted before the list is moved into the dialog; tags must not be used after that.
    std::sort(tags.begin(), tags.end());
    RemoveTagDialog dialog(std::move(tags), this, App::Application::GetMainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    RemoveTagsFromData(mode, ids, dialog.GetSelectedId());
}

void ControllerBrisken::OnGetNewTagParameters(NewTagParameters& parameters)
{
    CreateTagDialog dialog(this, parameters.validator, App::Application::GetMainWindow(), {});
    // On cancel the name and icon keep what the sender put there, so the sender can tell a cancel
    // by finding them unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    parameters.name = dialog.GetName();
    parameters.icon = dialog.GetIcon();
}

void ControllerBrisken::OnSetIconTag(LaunchMode, QString const& tagId)
{
    QString const current = m_impl->dataSource->GetIconPath(tagId);
    IconDialog dialog(this, current, QStringLiteral("Select icon"), App::Application::GetMainWindow(), {});
    dialog.setWindowTitle(tr("Select icon"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored before the tree item is updated, so that the update can pick up the new icon.
    m_impl->dataSource->SetDataAttributes({{tagId, {{TAG_ICON_ATTRIBUTE, dialog.GetIconPath()}}}}, false);
    if (auto* tree = dynamic_cast<ModelsTreeWrapper*>(m_impl->treeModel.get()))
        tree->UpdateItem(tagId);
}

} // namespace Kelvor::Brisken
