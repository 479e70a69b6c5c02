/*
 * Stands in for the widgets on the channels of ObjectsConnector, so that tests can send commands
 * and see what is announced in return. The constructor ties each signal to its channel as an
 * emitter and each private slot as a receiver, and notes in registered whether all of that worked.
 * A test then emits a signal as a view would and reads the public vectors, which the slots fill in
 * order of arrival. The only influence on an announcement is vetoStateChange, which makes the bus
 * turn down state change requests.
 */
#pragma once

#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/LaunchMode.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/IObjectsConnectorID.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::Test {

// The widgets' side of the controller's channels: every command signal the views send, and the
// receivers of what the controller announces, registered with the texts the widgets use.
class CommandBus : public QObject {
    Q_OBJECT
public:
    using IsChildOfPairs = std::vector<std::pair<QString, std::vector<QString>>>;

    // Registers everything at once, so a test can check registered right after construction.
    // Signals and slots are given as texts, which the compiler does not compare with the
    // declarations below: a changed parameter list has to be changed in both places, or the
    // mismatch shows only at run time.
    CommandBus()
    {
        namespace Id = IObjectsConnectorID;
        namespace Shared = BriskenInt::IObjectsConnectorID;
        // The type names in these texts are unqualified and spelt as on the other end of the
        // channel. Adding a namespace or replacing an alias would make a different text, even
        // though the C++ type stays the same.
        Emit(Shared::DELETE_DATA, SIGNAL(deleteData(LaunchMode, const DataModels&, bool)));
        Emit(Shared::DELETE_DATA_PERMANENTLY, SIGNAL(deleteDataPermanently(LaunchMode, const DataModels&, bool)));
        Emit(Shared::RESTORE_DATA, SIGNAL(restoreData(LaunchMode, const DataModels&, bool)));
        Emit(Shared::DATA_UPDATED, SIGNAL(dataUpdated(const DataModels&)));
        Emit(Id::DELETE_SELECTED_DATA, SIGNAL(deleteSelected(LaunchMode)));
        Emit(Id::DELETE_DUPLICATED_DATA, SIGNAL(deleteDuplicated(const std::vector<QString>&, bool)));
        Emit(Id::SET_FAVORITE, SIGNAL(setFavorite(LaunchMode, const DataModels&, bool)));
        Emit(Id::SET_SELECTED_FAVORITE, SIGNAL(setSelectedFavorite(LaunchMode, bool)));
        Emit(Id::IS_FAVORITE, SIGNAL(isFavorite(const QString&, bool&)));
        Emit(Id::ARCHIVE_STORAGE_DURATION_CHANGED, SIGNAL(archiveDurationChanged(int, int)));
        Emit(Id::RESET_UNDO, SIGNAL(resetUndo()));
        Emit(Id::EXPLORE_DATA, SIGNAL(exploreData(LaunchMode, const DataModels&)));
        Emit(Id::CREATE_NEW_TAG, SIGNAL(createNewTag(LaunchMode, const QString&, const QString&)));
        Emit(Id::CHECK_CONTAINS_TAGS_ON_DATA, SIGNAL(checkContainsTags(bool&, const std::vector<QString>&)));
        Emit(Id::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES,
             SIGNAL(checkContainsAlbums(bool&, const std::vector<QString>&, const QPoint&)));
        Emit(Id::CLUSTERIZE_SELECTED, SIGNAL(clusterizeSelected(LaunchMode)));
        Emit(Id::DATA_WAS_RENAMED, SIGNAL(dataWasRenamed(LaunchMode, const DataModel&, const DataModel&)));
        Emit(Id::UPDATE_NEW_ALBUM_STATE, SIGNAL(updateNewAlbumState(const std::vector<QString>&)));
        Emit(Id::RESET_DEMO_MODE, SIGNAL(resetDemo()));
        // The bus is registered at both ends of this channel: beforeUpdate sends on it, and
        // OnBeforeDataUpdated further down records what arrives.
        Emit(Shared::BEFORE_DATA_UPDATED, SIGNAL(beforeUpdate(const DataModels&)));
        Emit(Sorvent::IPC::IObjectsConnectorID::REMOVE_GPS_INFO, SIGNAL(removeGpsInfo(const QList<QString>&)));
        Emit(Id::RENAME_DATA, SIGNAL(renameData(LaunchMode, const DataModels&)));
        Emit(Id::RENAME_SELECTED_DATA, SIGNAL(renameSelected(LaunchMode)));
        Emit(Id::ADD_CHILD_TO_PARENT,
             SIGNAL(addChildToParent(LaunchMode, const QString&, const std::vector<QString>&)));
        Emit(Id::EXPORT_DATA, SIGNAL(exportData(LaunchMode, const std::vector<QString>&)));
        Emit(Id::EXPORT_SELECTED_DATA, SIGNAL(exportSelected(LaunchMode)));
        Emit(Id::OPEN_SELECTED_WITH_EDITOR, SIGNAL(openWithMarbleo(LaunchMode, const DataModel&)));

        Receive(Sorvent::Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE,
                SLOT(OnCacheReset(const std::string&)));
        Receive(Id::DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET,
                SLOT(OnIsChildOfReset(const std::vector<std::pair<QString, std::vector<QString>>>&)));
        // The request travels by non-const reference, which lets the slot write its refusal back
        // to the sender.
        Receive(Id::BRISKEN_STATE_CHANGE_REQUEST, SLOT(OnStateChangeRequest(BriskenStateChangeRequest&)));
        Receive(Shared::BEFORE_DATA_UPDATED, SLOT(OnBeforeDataUpdated(const DataModels&)));
    }

    // Every registration was accepted: the texts fit the controller's.
    bool registered = true;
    // One path per announcement. The bus does not empty this or the other vectors, so a test that
    // looks at a single step has to clear them or compare sizes.
    std::vector<std::string> cacheResets;
    // The pairs of all announcements in one flat list, so the borders between announcements are
    // lost.
    IsChildOfPairs isChildOfResets;
    // Copies taken on arrival, before a veto is applied; accepted in them is the value the sender
    // set, even when the bus then refused.
    std::vector<BriskenStateChangeRequest> stateRequests;
    // While true, every state change request is refused. Set it before the command that leads to
    // the request.
    bool vetoStateChange = false;
    // One entry per announcement, each with its whole list of items, unlike the flat
    // isChildOfResets.
    std::vector<DataModels> beforeUpdates;

signals:
    void deleteData(LaunchMode mode, DataModels const& items, bool record);
    void deleteDataPermanently(LaunchMode mode, DataModels const& items, bool record);
    void restoreData(LaunchMode mode, DataModels const& items, bool record);
    void dataUpdated(DataModels const& items);
    void deleteSelected(LaunchMode mode);
    void deleteDuplicated(std::vector<QString> const& ids, bool permanently);
    void setFavorite(LaunchMode mode, DataModels const& items, bool favorite);
    void setSelectedFavorite(LaunchMode mode, bool favorite);
    // The answer comes back through the reference, so the caller should give it a starting value:
    // with no receiver connected it stays as it was.
    void isFavorite(QString const& id, bool& out);
    void archiveDurationChanged(int oldDuration, int newDuration);
    void resetUndo();
    void exploreData(LaunchMode mode, DataModels const& items);
    void createNewTag(LaunchMode mode, QString const& name, QString const& icon);
    // Answers through its first parameter in the same way, as does checkContainsAlbums.
    void checkContainsTags(bool& result, std::vector<QString> const& ids);
    void checkContainsAlbums(bool& answer, std::vector<QString> const& names, QPoint const& point);
    void clusterizeSelected(LaunchMode mode);
    void dataWasRenamed(LaunchMode mode, DataModel const& before, DataModel const& after);
    void updateNewAlbumState(std::vector<QString> const& ids);
    void resetDemo();
    void beforeUpdate(DataModels const& items);
    void removeGpsInfo(QList<QString> const& paths);
    void renameData(LaunchMode mode, DataModels const& items);
    void renameSelected(LaunchMode mode);
    void addChildToParent(LaunchMode mode, QString const& targetId, std::vector<QString> const& ids);
    void exportData(LaunchMode mode, std::vector<QString> const& ids);
    void exportSelected(LaunchMode mode);
    void openWithMarbleo(LaunchMode mode, DataModel const& item);

private slots:
    void OnCacheReset(std::string const& path) { cacheResets.push_back(path); }
    // Spelt out: the bus matches the type as written.
    void OnIsChildOfReset(std::vector<std::pair<QString, std::vector<QString>>> const& pairs)
    {
        // Appends and does not replace, so two announcements of one and two pairs leave three
        // entries. An empty announcement leaves no trace.
        isChildOfResets.insert(isChildOfResets.end(), pairs.begin(), pairs.end());
    }
    void OnStateChangeRequest(BriskenStateChangeRequest& request)
    {
        // Recorded first, so that the copy shows the request as it came in. Without a veto
        // accepted is left untouched, and a refusal by another receiver is not overturned.
        stateRequests.push_back(request);
        if (vetoStateChange)
            request.accepted = false;
    }
    void OnBeforeDataUpdated(DataModels const& items) { beforeUpdates.push_back(items); }

private:
    void Emit(QString const& channel, char const* signal)
    {
        // The registration stands on the left of the && so that it runs even after an earlier
        // failure. The other way round, the first failure would skip all later channels. Once
        // false, registered stays false.
        registered = Util::ObjectsConnector::registerEmitter(channel, this, signal, false) && registered;
    }
    void Receive(QString const& channel, char const* slot)
    {
        // Same order as in Emit, for the same reason: each receiver is registered whatever the
        // earlier results were.
        registered = Util::ObjectsConnector::registerReceiver(channel, this, slot, false) && registered;
    }
};

} // namespace Kelvor::Brisken::Test
