/*
 * Connects requests that need a dialog to the controller and carries out what the user decides.
 * SetupDialogConnect registers the slots, each slot gets the dialog factory from the UI
 * controller, shows its dialog and then changes the data source or passes the answer to another
 * controller method. Slots without an explicit list work on the current selection. A missing
 * factory is logged and ends the request, and a cancelled dialog leaves the data unchanged.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenUI/Engine/Application/IDialogFactory.h"
#include "BriskenUI/Engine/Application/ITileRenamable.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenUI/Model/ModelsTreeWrapper.h"
#include "BriskenUI/Model/NewTagParameters.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/Uuid.h"

#include <algorithm>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

using Registration = std::pair<QString, char const*>;

constexpr DataAttributeId TAG_ICON_ATTRIBUTE = 2;

// SLOT turns a signature into text, so the compiler does not check these entries against the
// class. When a slot is renamed or its parameters change, the entry here must change with it; a
// mismatch only shows at run time.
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

// May return null, so callers have to check the result before using it; the error is already
// logged here.
IDialogFactory* DialogsOf(IUIController& ui)
{
    auto* dialogs = ui.GetDialogFactory();
    if (!dialogs)
        LOG(ERROR) << "No dialog can be shown here";
    return dialogs;
}

} // namespace

void ControllerBrisken::SetupDialogConnect()
{
    // A failed registration is logged and the loop goes on, so one bad channel does not disable
    // the others.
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
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    auto const albumId = dialogs->ChooseAlbum(*this, App::Application::GetMainWindow());
    // There are two different empty answers: no value means the user chose nothing, while an empty
    // id asks for a new album to be made.
    if (!albumId)
        return;
    if (albumId->isEmpty()) {
        AskNewAlbumName(mode, ids);
        return;
    }
    AddToExistingAlbum(mode, *albumId, ids);
}

void ControllerBrisken::AddToExistingAlbum(LaunchMode mode, QString const& albumId, std::vector<QString> const& ids)
{
    auto& source = *m_impl->dataSource;
    // The size is taken before the write so that the toast can report real growth. If an album
    // grows from 10 to 13 after 4 photos were passed in, the toast says 3, while the statistics
    // get 4.
    int const before = source.GetChildrenCount(albumId);
    source.AddChildrenToParents({{albumId, ids}});
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_PHOTO_TO_ALBUM, UpdateStat(mode, ids.size(), {}));
    EmitDataUpdated(CheckStateReason::AddedToAlbum, ids);
    auto const album = source.GetData(albumId);
    int const added = source.GetChildrenCount(albumId) - before;
    // An undo stays silent, and so does an add that did not make the album larger.
    if (mode != LaunchMode::Undo && added != 0)
        ShowNotification(NotificationType::AddedToAlbum, ItemType::Photo, album.name, static_cast<unsigned long>(added),
                         SystemID::AllAlbums, QString(), {albumId});
}

void ControllerBrisken::AskNewAlbumName(LaunchMode mode, std::vector<QString> const& ids)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    // Both callbacks capture mode and ids by value, so they do not depend on this call's arguments
    // staying alive. The controller itself must outlive the dialog.
    dialogs->AskName(
        tr("Input album name"), tr("Ok"), tr("Cancel"), App::Application::GetMainWindow(),
        [this, mode, ids](QString const& name, QPoint toolTipPosition) {
            // A name that is already in use makes the callback return false and no album is
            // created; the position lets the check place its hint near the input.
            bool taken = false;
            OnCheckContainsAlbumsByNames(taken, {name}, toolTipPosition);
            if (taken)
                return false;
            // The album gets a fresh id here and carries the photos with it, so no separate add
            // step follows.
            CreateNewAlbum(mode, Album(DataModel(name, Sorvent::GenerateUuid(), ItemType::Album), ids,
                                       {{NEW_ALBUM_ATTRIBUTE, QString()}}));
            return true;
        },
        [this, mode] {
            SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_NEW_ALBUM,
                           UpdateStat(mode, {{Crestal::IStatisticsEventHandler::KEY_RESULT,
                                              Crestal::IStatisticsEventHandler::VAL_RESULT_CANCEL}}));
        });
}

void ControllerBrisken::OnShowAlbumInfo(LaunchMode mode, DataModel const& album, ITileRenamable* tile)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    auto const accepted = dialogs->AskAlbumName(album, App::Application::GetMainWindow());
    if (!accepted)
        return;
    QString const& name = *accepted;
    // An unchanged name is not a rename, so nothing is written or reported.
    if (name == album.name)
        return;
    // A live tile does the rename itself, and the code below is skipped so that the change is not
    // made twice.
    if (tile) {
        tile->Rename(name);
        return;
    }
    // The tile that asked is gone; the rename is stored all the same.
    DataModel renamed = m_impl->dataSource->GetData(album.id);
    // An empty id means the album no longer exists in the data source, so there is nothing to
    // rename.
    if (renamed.id.isEmpty())
        return;
    // The old state is copied before the name changes, because OnDataWasRenamed needs both
    // versions.
    DataModel const before = renamed;
    renamed.name = name;
    m_impl->dataSource->UpdateData({renamed});
    OnDataWasRenamed(mode, before, renamed);
}

void ControllerBrisken::OnFindFile(LaunchMode mode, DataModel const& lost)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    // The result is empty when no file was picked; otherwise it carries both the found file and a
    // browsed value, which are passed on together.
    auto const file = dialogs->FindLostFile(mode, *m_impl->dataSource, *this, *m_impl->finder, lost,
                                            App::Application::GetMainWindow());
    if (file)
        OnLostFileFound(mode, lost, file->found, file->browsed);
}

void ControllerBrisken::OnShowDuplicateDialog(LaunchMode mode)
{
    OnShowDuplicateDialog(mode, DataModels());
}

void ControllerBrisken::OnShowDuplicateDialog(LaunchMode mode, DataModels items)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    // An empty list stands for the current selection, which is how the overload without items gets
    // here.
    auto const source = items.empty() ? m_impl->dataSource->GetData(GetSelectedIds()) : items;
    std::size_t groups = 0;
    // The search holds references to the locals source and groups, so the dialog may run it only
    // until ShowDuplicates returns.
    auto const search = [this, &source, &groups](SP<Core::IProgressController> const& progress, QObject* owner,
                                                 IDialogFactory::DuplicateGroupsTaker take) {
        FindDuplicateModels(source, progress, owner,
                            [take = std::move(take), &groups](std::vector<QAbstractListModel*>&& models) {
                                // The count is read before the move, since a moved-from vector no
                                // longer tells its size. It is kept only if the dialog takes the
                                // models; otherwise the statistics report 0 groups.
                                std::size_t const count = models.size();
                                if (take(std::move(models)))
                                    groups = count;
                            });
    };
    // The last callback lets the dialog refresh the preview behind it.
    dialogs->ShowDuplicates(App::Application::GetMainWindow(), search, [this] { UpdatePreviewModel(); });
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_FIND_DUPLICATES, UpdateStat(mode, source.size(), groups, {}));
}

void ControllerBrisken::OnShowDataInfo(LaunchMode, DataModel const& item)
{
    if (auto* dialogs = DialogsOf(m_impl->uiController))
        dialogs->ShowDataInfo(item, App::Application::GetMainWindow());
}

void ControllerBrisken::OnAddDataToTag(LaunchMode mode)
{
    OnAddDataToTag(mode, GetSelectedIds());
}

void ControllerBrisken::OnAddDataToTag(LaunchMode mode, std::vector<QString> const& ids)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    auto const tags = dialogs->ChooseTagsToAdd(*this, App::Application::GetMainWindow());
    if (!tags)
        return;
    // New tags are created and the section is reloaded before the data is linked, so that a tag
    // made in this dialog exists by the time it is used.
    for (auto const& [id, tag] : tags->created)
        OnCreateNewTag(mode, id, tag.first, tag.second);
    ReloadTagsSection();
    OnAddDataToTag(mode, ids, tags->selected);
}

void ControllerBrisken::OnRemoveTagFromData(LaunchMode mode)
{
    OnRemoveTagFromData(mode, GetSelectedIds());
}

void ControllerBrisken::OnRemoveTagFromData(LaunchMode mode, std::vector<QString> const& ids)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    // The dialog offers only tags reported for these items, in sorted order, rather than the full
    // list of tags.
    auto tags = m_impl->dataSource->GetTags(ids);
    std::sort(tags.begin(), tags.end());
    auto const chosen = dialogs->ChooseTagsToRemove(std::move(tags), *this, App::Application::GetMainWindow());
    if (chosen)
        RemoveTagsFromData(mode, ids, *chosen);
}

// The answer goes back through the reference. On cancel, name and icon keep the values the caller
// gave them, so the caller should set them beforehand to recognise that case.
void ControllerBrisken::OnGetNewTagParameters(NewTagParameters& parameters)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    auto const tag = dialogs->AskNewTag(*this, parameters.validator, App::Application::GetMainWindow());
    if (!tag)
        return;
    parameters.name = tag->name;
    parameters.icon = tag->icon;
}

void ControllerBrisken::OnSetIconTag(LaunchMode, QString const& tagId)
{
    auto* dialogs = DialogsOf(m_impl->uiController);
    if (!dialogs)
        return;
    // The current icon is passed in so that the dialog knows what the tag uses now.
    QString const current = m_impl->dataSource->GetIconPath(tagId);
    auto const icon = dialogs->ChooseIcon(*this, current, QStringLiteral("Select icon"), tr("Select icon"),
                                          App::Application::GetMainWindow());
    if (!icon)
        return;
    m_impl->dataSource->SetDataAttributes({{tagId, {{TAG_ICON_ATTRIBUTE, *icon}}}}, false);
    // The tree is held through a more general type, and the cast finds out whether it can refresh
    // a single item. With another model the icon is stored but the tree is not updated here.
    if (auto* tree = dynamic_cast<ModelsTreeWrapper*>(m_impl->treeModel.get()))
        tree->UpdateItem(tagId);
}

} // namespace Kelvor::Brisken
