/*
 * Binds the controller to the named channels of ObjectsConnector, so that other parts of the
 * program can send it commands and hear its signals without holding a pointer to it. Two static
 * tables pair channel ids with slot or signal signatures, and SetupConnect walks them, receivers
 * first and emitters second. It then forwards one signal of the controller to another and hands
 * over to SetupDialogConnect for the commands that open dialogs. A registration that fails is
 * logged and the loop goes on, so one bad entry does not stop the rest.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/IObjectsConnectorID.h"

#include <glog/logging.h>

#include <utility>

namespace Kelvor::Brisken {
namespace {

using Registration = std::pair<QString, char const*>;

// Receivers whose commands are not carried out by the controller yet are left out; their channels
// then simply have no receiver here.
std::vector<Registration> const& Receivers()
{
    namespace Id = IObjectsConnectorID;
    namespace Shared = BriskenInt::IObjectsConnectorID;
    // SLOT turns its argument into text, so the compiler does not check these signatures against
    // the class: a renamed slot or a changed parameter must be edited here by hand. The parameter
    // list also picks the overload. EXPORT_DATA, for example, reaches the OnExport that takes a
    // list of ids, while EXPORT_SELECTED_DATA reaches the one that takes just the launch mode.
    static std::vector<Registration> const receivers{
        {Id::ADD_CHILD_TO_PARENT, SLOT(OnAddDataToParent(LaunchMode, const QString&, const std::vector<QString>&))},
        {Id::ARCHIVE_STORAGE_DURATION_CHANGED, SLOT(OnArchiveStorageDurationChanged(int, int))},
        {Id::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES,
         SLOT(OnCheckContainsAlbumsByNames(bool&, const std::vector<QString>&, const QPoint&))},
        {Id::CHECK_CONTAINS_TAGS_ON_DATA, SLOT(OnCheckContainsTags(bool&, const std::vector<QString>&))},
        {Id::CLUSTERIZE_SELECTED, SLOT(OnClusterizeSelectedData(LaunchMode))},
        {Id::CREATE_NEW_TAG, SLOT(OnCreateNewTag(LaunchMode, const QString&, const QString&))},
        {Id::DATA_WAS_RENAMED, SLOT(OnDataWasRenamed(LaunchMode, const DataModel&, const DataModel&))},
        {Id::DELETE_DUPLICATED_DATA, SLOT(OnDeleteDuplicatedData(const std::vector<QString>&, bool))},
        {Id::DELETE_SELECTED_DATA, SLOT(OnDeleteData(LaunchMode))},
        {Id::DELETE_SELECTED_DATA_PERMANENTLY, SLOT(OnDeleteDataPermanently(LaunchMode))},
        {Id::EXPORT_DATA, SLOT(OnExport(LaunchMode, const std::vector<QString>&))},
        {Id::EXPORT_SELECTED_DATA, SLOT(OnExport(LaunchMode))},
        {Id::EXPLORE_DATA, SLOT(OnExploreData(LaunchMode, const DataModels&))},
        {Id::EXPLORE_SELECTED_DATA, SLOT(OnExploreSelected(LaunchMode))},
        {Id::INVERT_FAVORITE_FOR_SELECTED, SLOT(OnInvertFavoriteForSelectedData(LaunchMode))},
        {Id::IS_FAVORITE, SLOT(OnIsFavorite(const QString&, bool&))},
        {Id::OPEN_FILES_WITH_EDITOR, SLOT(OnStartMarbleo(LaunchMode, const QStringList&, const QString&))},
        {Id::OPEN_SELECTED_WITH_EDITOR, SLOT(OnStartMarbleo(LaunchMode, const DataModel&))},
        {Id::RENAME_DATA, SLOT(OnRenameData(LaunchMode, const DataModels&))},
        {Id::RENAME_SELECTED_DATA, SLOT(OnRenameSelectedData(LaunchMode))},
        {Id::RESET_UNDO, SLOT(OnResetUndo())},
        {Id::RESTORE_SELECTED_DATA, SLOT(OnRestoreData(LaunchMode))},
        {Id::SET_FAVORITE, SLOT(OnSetFavorite(LaunchMode, const DataModels&, bool))},
        {Id::SET_SELECTED_FAVORITE, SLOT(OnSetSelectedFavorite(LaunchMode, bool))},
        {Id::UPDATE_NEW_ALBUM_STATE, SLOT(OnUpdateNewAlbumState(const std::vector<QString>&))},
        {Id::RESET_DEMO_MODE, SLOT(OnReshowDemo())},
        {Shared::BEFORE_DATA_UPDATED, SLOT(OnBeforeDataUpdated(const DataModels&))},
        {Shared::DATA_UPDATED, SLOT(OnDataUpdated(const DataModels&))},
        {Shared::DELETE_DATA, SLOT(OnDeleteData(LaunchMode, const DataModels&, bool))},
        {Shared::DELETE_DATA_PERMANENTLY, SLOT(OnDeleteDataPermanently(LaunchMode, const DataModels&, bool))},
        {Shared::GET_BATCH_UNDO, SLOT(OnGetUndo(SP<IUndo>&))},
        {Shared::RESTORE_DATA, SLOT(OnRestoreData(LaunchMode, const DataModels&, bool))},
        {Sorvent::IPC::IObjectsConnectorID::REMOVE_GPS_INFO, SLOT(OnRemoveGPSInfo(const QList<QString>&))},
        {Id::SORT_MODEL_BY_CHANGE_REQUEST, SLOT(OnSortModelByChangeRequest(const SortCommand&))},
    };
    return receivers;
}

// One row of the emitter table. The signal is a pointer to the literal made by SIGNAL, so it stays
// valid for the whole run, and the flag is handed unchanged to registerEmitter as its last
// argument.
struct Emitter {
    QString channel;
    char const* signal;
    bool flag;
};

std::vector<Emitter> const& Emitters()
{
    namespace Id = IObjectsConnectorID;
    // OPEN_WITH_EDITOR_IPC is the one row whose flag is true. BEFORE_DATA_UPDATED and DATA_UPDATED
    // stand in the receiver table as well, so a change to their parameters has to be made in both
    // tables.
    static std::vector<Emitter> const emitters{
        {Id::BRISKEN_NOTIFY, SIGNAL(notify(BriskenEvent&)), false},
        {Id::BRISKEN_STATE_CHANGE_REQUEST, SIGNAL(requestStateChange(BriskenStateChangeRequest&)), false},
        {Id::DATA_COUNT_WAS_CHANGED, SIGNAL(dataCountWasChanged(int)), false},
        {Id::DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET,
         SIGNAL(dataSourceRequestIsChildOfCacheReset(const std::vector<std::pair<QString, std::vector<QString>>>&)),
         false},
        {Id::OPEN_WITH_EDITOR_IPC, SIGNAL(openWithEditor(int, QStringList, QString, bool)), true},
        {Id::REGISTER_UPDATE_REQUEST, SIGNAL(registerUpdateRequest(const DataModel&)), false},
        {BriskenInt::IObjectsConnectorID::BEFORE_DATA_UPDATED, SIGNAL(beforeDataUpdated(const DataModels&)), false},
        {BriskenInt::IObjectsConnectorID::DATA_UPDATED, SIGNAL(dataFilesUpdated(const DataModels&)), false},
        {Sorvent::Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE,
         SIGNAL(resetWorkspaceControllerCache(const std::string&)), false},
        {Id::SORT_MODEL_BY_CHANGE_DONE, SIGNAL(sortModelByChangeDone(const SortCommand&)), false},
    };
    return emitters;
}

} // namespace

void ControllerBrisken::SetupConnect()
{
    using Util::ObjectsConnector;
    for (auto const& [channel, slot] : Receivers())
        if (!ObjectsConnector::registerReceiver(channel, this, slot, false))
            LOG(ERROR) << "The controller could not receive on " << channel.toStdString();
    for (auto const& emitter : Emitters())
        if (!ObjectsConnector::registerEmitter(emitter.channel, this, emitter.signal, emitter.flag))
            LOG(ERROR) << "The controller could not emit on " << emitter.channel.toStdString();
    // A signal connected to a signal: each dataWasSelected is sent on as countSelectedChange with
    // the same count, so code that changes the selection needs to emit just the first. Running
    // SetupConnect twice on one controller would add a second connection and send every count
    // twice.
    connect(this, &ControllerBrisken::dataWasSelected, this, &ControllerBrisken::countSelectedChange);
    SetupDialogConnect();
}

} // namespace Kelvor::Brisken
