#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/CheckStateReason.h"
#include "BriskenUI/Engine/Application/IDataInfoProvider.h"
#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/IModelsController.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/NotificationType.h"
#include "BriskenUI/Model/SortCommand.h"

#include "BriskenUI/Engine/AsyncRequestManager/IFileFinderHandler.h"
#include "BriskenUI/Engine/AsyncRequestManager/IProcessDataManagerCallBack.h"

#include "BriskenUI/Engine/Application/IPreviewIdCounter.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"

#include "BriskenRename/IRenameCallback.h"

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"
#include "BriskenInt/IUndo.h"
#include "BriskenInt/LaunchMode.h"

#include "Trivane/IProgressController.h"

#include "Quolm/ILookAndFeelObserver.h"

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/RefCount.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAbstractItemModel;

namespace Kelvor::Brisken {

class AddFilesManager;
class IItemModelRow;
class BriskenEvent;
class RenameDialog;
class IUIController;
class ITileRenamable;
struct NewTagParameters;
struct BriskenStateChangeRequest;
struct UndoItem;

// The non-visual controller behind the workspace: it opens the catalogue, owns its back end and
// carries out the catalogue commands of the user interface.
class ControllerBrisken : public QObject,
                          public IDataInfoProvider,
                          public IModelFactory,
                          public ISelecter,
                          public IModelsController,
                          public IPreviewIdCounter,
                          private ISourceEventHandler,
                          private IUndoEventHandler,
                          public IProcessDataManagerCallBack,
                          private IRenameCallback,
                          private App::ILookAndFeelObserver {
    Q_OBJECT
public:
    // The catalogue, its back end and the queries asked of it (ControllerBrisken.cpp)
    // Opens the catalogue; throws what opening it throws.
    ControllerBrisken(IUIController& uiController, QObject* parent);
    ~ControllerBrisken() override;
    // The second half of the back end: undo journal, routing data source, settings store, start clean-up.
    void CreateSource();
    void CreateDataSource(SP<Ambrel::IDataBaseConnection> const& connection);
    // Rolls the rows of a batch rename that a kill cut short forward to where its files are.
    void FinishLeftBehindRename();
    // Reads the files of an import off the GUI thread.
    AddFilesManager& GetAddFilesManager() const;
    // Whether files may be dropped on the item: albums only.
    bool NeedDragAndDrop(QString const& id) const;
    bool CheckTagIsChildOf(QString const& tagId, QString const& parentId) const;
    QString GetSourceConstant(QString const& key) const;
    void SetSourceConstant(QString const& key, QString const& value);
    // Gives new records the parent links of the catalogue item of an existing file.
    void CopyArtifacts(QString const& sourcePath, DataModels const& targets) const;
    bool HasChildren(QString const& id) const;
    DataModel GetParent(QString const& id) const;
    DataModels GetChildren(QString const& id) const;
    std::vector<QString> GetAllShownDemo();
    void SetDemoShowed(QString const& name);
    void RefreshCash() const;
    void CreateLastImportEventAlbums();

    // Album commands (ControllerBriskenAlbumCommands.cpp)
    void CreateNewAlbum(LaunchMode mode, Album const& album) const;
    void AddDataToAlbum(LaunchMode mode, QString const& albumId, std::vector<QString> const& ids, bool select) const;
    void CreateNewAlbums(std::vector<Album>&& albums) const;
    // Deletes the photos imported while an album was being built that never went into it.
    void DeleteDataAddedInAlbumCreationMode();
    bool CheckContainsByName(QString const& parentId, std::vector<QString> const& names, ItemType type) const;

    // Archive clean-up, the undo reset and showing files in their folder (ControllerBriskenArchiveCleanup.cpp)
    // Deletes for good the archived photos and albums older than the archive duration.
    void CleanupArchive();

    // Clustering photos into new albums (ControllerBriskenClusterize.cpp)
    // Groups the photos into new albums by time and place.
    void ClusterizeData(LaunchMode mode, DataModels const& items);

    // IDataInfoProvider: the name, type and size of an item (ControllerBriskenDataInfoProvider.cpp)
    QString GetDataName(QString const& id) const override;
    int GetDataType(QString const& id) const override;
    int GetDataCountElement(QString const& id) const override;
    bool IsTag(QString const& id) const override;

    // Favourites (ControllerBriskenFavorites.cpp)
    // 0 none of the selected items is a favourite, 1 all are, 2 some are.
    int GetSelectedFavoriteState() const;

    // File commands: missing files, duplicates, export, the editor, GPS removal (ControllerBriskenFileCommands.cpp)
    // The user chose `found` as the file of the missing photo `lost` (browsed: picked by hand). Writes
    // its path, and those of the other missing photos of the grid found the same way; the file of the
    // chosen photo is read again unless it is the same file moved elsewhere.
    void OnLostFileFound(LaunchMode mode, DataModel const& lost, IFileFinderHandler::Found const& found, bool browsed);
    // Looks for catalogue photos with the same content as the items (the selection when empty) and
    // hands the handler one duplicate model, a child of `parent`, per group of two or more; nothing
    // after `parent` is gone, no model after a stop.
    using DuplicateModelsHandler = std::function<void(std::vector<QAbstractListModel*>&& models)>;
    void FindDuplicateModels(DataModels const& items, SP<Core::IProgressController> const& progress, QObject* parent,
                             DuplicateModelsHandler handler);

    // Importing photos into the catalogue (ControllerBriskenImportCommands.cpp)
    using AttributeMap = std::map<QString, std::vector<std::pair<DataAttributeId, QString>>>;
    // Stores freshly imported records under All photos and links them to the album or tag the import
    // started from; the ids the catalogue really added.
    std::vector<QString> AddNewFiles(LaunchMode mode, QString const& parentId, DataModels const& models,
                                     AttributeMap const& attributes);
    // The same in two steps: the rows first, on any thread (the import's writer), then on the GUI thread
    // the links, the notice to the views and the statistics, with the ids the rows' write gave.
    std::vector<QString> WriteNewFiles(DataModels const& models, AttributeMap const& attributes);
    std::vector<QString> AddWrittenFiles(LaunchMode mode, QString const& parentId, std::vector<QString> ids);

    // IModelFactory: the models of the tree, the grid and the film strip (ControllerBriskenModelFactory.cpp)
    std::vector<QAbstractListModel*> CreateModel(ModelType type, Initialaizer const& init) override;
    // The items a film strip opened on one photo shows in the state.
    DataModels GetDataForModelSimplePreview(BriskenState state) const;

    // Batch rename and IRenameCallback (ControllerBriskenRenameCommands.cpp)
    // Runs the rename dialog modally and tells whether it was accepted; tests answer it themselves.
    using RenameDialogRunner = std::function<bool(RenameDialog& dialog)>;
    static void SetRenameDialogRunner(RenameDialogRunner runner);

    // ISelecter and the grid on screen (ControllerBriskenSelecter.cpp)
    // The tile grid on screen and the id of the item it shows; null when no grid is shown.
    void SetModelPreview(QAbstractItemModel* model, QString const& id);
    QString const& GetCurrentIDModelPreview() const override;
    void UpdatePreviewModel() const override;
    void RefreshModelPreview() const;
    void SelectItems(std::vector<QString> const& ids, bool flag) const override;
    void SelectAll() override;
    void UnselectAll(std::vector<QString> const& keep) override;
    int GetSelectedCount() const override;
    int GetCount() const override;
    DataModels GetSelectedData(bool existingOnly) const override;

    // Similar-photo refreshes (ControllerBriskenSimilarPhotos.cpp)
    // How long the similar-photo refreshes of a burst are held back; tests shorten it.
    static constexpr int SIMILAR_PHOTO_INTERVAL_MS = 10000;
    void SetSimilarPhotoInterval(int milliseconds);
    // The analysis changed the similar-photo groups.
    void SimilarPhotoUpdated() override;

    // Tag commands (ControllerBriskenTagCommands.cpp)
    DataModel OnCreateNewTag(LaunchMode mode, QString const& id, QString const& name, QString const& icon);
    void OnAddDataToTag(LaunchMode mode, std::vector<QString> const& ids, std::vector<QString> const& tagIds);
    void AddDataToTag(LaunchMode mode, QString const& tagId, std::vector<QString> const& ids);
    // Takes the tags from the items; the number of links removed.
    int RemoveTagsFromData(LaunchMode mode, std::vector<QString> const& ids, std::vector<QString> const& tagIds);
    bool IsAnyItemsTagged(std::vector<QString> const& ids) const;
    void OnCheckContainsTags(bool& result);

    // The grid and the navigation tree as the screens drive them (ControllerBriskenWorkspaceServices.cpp)
    int ContainsInCurrentModelPreview(QString const& id) override;
    int CountContainedInCurrentModelPreview(QSet<QString> const& ids) override;
    int CountOfElementsInCurrentModelPreview() override;
    // The catalogue's one connection, whose every use is serialised by its lock.
    SP<Ambrel::IDataBaseConnection> const& CatalogueConnection() const;
    void DeleteItemsFromPreviewModel(std::vector<QString> const& ids) override;
    QString GetCurrentIDModelTree() const override;
    void UpdateTreeItem(QString const& id) const override;
    void UpdateTreeAfterDeleteTag() override;
    void EnableTreeItemDeleteActions() override;
    void DisableTreeItemDeleteActionForCurrentId() override;
    // Highlights the tree item without raising a click.
    void ActivateTreeItem(QString const& id);
    void ActivatePreviousTreeItem();
    // The grid shows no model until the next one is set.
    void ClearModelPreview();
    // The item type of the tiles of the current grid.
    ItemType GetCurrentTypeOfElementsModelPreview() const;
    std::vector<QString> GetSelectedItems() const;
    // The photos imported while an album was being built that never went into it.
    std::vector<QString> GetDataAddedInAlbumCreationMode() const;
    // Ends an album-creation flow: no photo keeps the mark of having been imported for it.
    void ClearAlbumCreationMarks();
    // Marks photos imported while the photos of a new album are chosen, and shows them as new.
    void MarkImportedForAlbum(std::vector<QString> const& ids);
    // Whether an item of the catalogue has the file at `path`.
    bool ContainsPath(QString const& path) const;
    // The tiles-per-row choice, for the grid on screen and the next ones.
    void SetCurrentTileCount(int count);
    // How many days archived items are kept, as the preferences set it.
    int GetArchiveStorageDuration() const;

    // The grid's sub-title, over the free function of that file (ModelPreviewSubTitleGetter.cpp)
    // The sub-title above the grid for the part that begins at `row`; empty without a grid.
    QString GetModelPreviewSubTitle(int row) const;

public slots:
    // The catalogue, its back end and the queries asked of it (ControllerBrisken.cpp)
    void OnGetUndo(SP<IUndo>& undo);

    // The grid and the navigation tree as the screens drive them (ControllerBriskenWorkspaceServices.cpp)
    // Sends the grid's count and then its selected count.
    void UpdateCurrentCount();

signals:
    void countSelectedChange(int countData);
    void beforeDataUpdated(DataModels const& data);
    void dataWasSelected(int countData) const;
    void notify(BriskenEvent& event) const;
    void openWithEditor(int mode, QStringList paths, QString id, bool single);
    void registerUpdateRequest(DataModel const& item);
    void requestStateChange(BriskenStateChangeRequest& request);
    void resetWorkspaceControllerCache(std::string const& path) const;
    void dataSourceRequestIsChildOfCacheReset(std::vector<std::pair<QString, std::vector<QString>>> const& pairs);
    void dataCountWasChanged(int count);
    void dataUpdated(CheckStateReason reason, BriskenState current, BriskenState emptyTarget,
                     std::vector<QString> const& ids) const;
    void cleanupCache(DataModels const& data) const;
    // Records of changed files read again, for everyone on the data-updated channel.
    void dataFilesUpdated(DataModels const& data);
    void sortModelByChangeDone(SortCommand const& command);

private slots:
    // Album commands (ControllerBriskenAlbumCommands.cpp)
    void OnCheckContainsAlbumsByNames(bool& answer, std::vector<QString> const& names, QPoint const& point);
    void OnUpdateNewAlbumState(std::vector<QString> const& ids);

    // Archive clean-up, the undo reset and showing files in their folder (ControllerBriskenArchiveCleanup.cpp)
    void OnArchiveStorageDurationChanged(int oldDuration, int newDuration);
    void OnExploreData(LaunchMode mode, DataModels const& items);
    void OnExploreSelected(LaunchMode mode);
    void OnResetUndo();

    // Clustering photos into new albums (ControllerBriskenClusterize.cpp)
    void OnClusterizeSelectedData(LaunchMode mode);

    // Changed data: updates, renames, the demo and sort requests (ControllerBriskenDataChange.cpp)
    void OnDataWasRenamed(LaunchMode mode, DataModel const& before, DataModel const& after);
    void OnReshowDemo();
    void OnSortModelByChangeRequest(SortCommand const& command);
    void OnBeforeDataUpdated(DataModels const& models);
    void OnDataUpdated(DataModels const& models);

    // Deleting, archiving and restoring items (ControllerBriskenDeleteData.cpp)
    void OnDeleteDuplicatedData(std::vector<QString> const& ids, bool permanently);
    void OnDeleteData(LaunchMode mode);
    void OnDeleteDataPermanently(LaunchMode mode);
    void OnRestoreData(LaunchMode mode);
    void OnDeleteData(LaunchMode mode, DataModels const& items, bool record);
    void OnDeleteDataPermanently(LaunchMode mode, DataModels const& items, bool record);
    void OnRestoreData(LaunchMode mode, DataModels const& items, bool record);

    // The dialogs of single commands (ControllerBriskenDialogs.cpp)
    void OnAddPhotoToAlbum(LaunchMode mode);
    void OnAddPhotoToAlbum(LaunchMode mode, std::vector<QString> const& ids);
    void OnShowAlbumInfo(LaunchMode mode, DataModel const& album, ITileRenamable* tile);
    void OnFindFile(LaunchMode mode, DataModel const& lost);
    void OnShowDuplicateDialog(LaunchMode mode);
    void OnShowDuplicateDialog(LaunchMode mode, DataModels items);
    void OnShowDataInfo(LaunchMode mode, DataModel const& item);
    void OnGetNewTagParameters(NewTagParameters& parameters);
    void OnAddDataToTag(LaunchMode mode);
    void OnAddDataToTag(LaunchMode mode, std::vector<QString> const& ids);
    void OnRemoveTagFromData(LaunchMode mode);
    void OnRemoveTagFromData(LaunchMode mode, std::vector<QString> const& ids);
    void OnSetIconTag(LaunchMode mode, QString const& tagId);

    // Favourites (ControllerBriskenFavorites.cpp)
    void OnInvertFavoriteForSelectedData(LaunchMode mode);
    void OnIsFavorite(QString const& id, bool& out);
    void OnSetFavorite(LaunchMode mode, DataModels const& items, bool favorite);
    void OnSetSelectedFavorite(LaunchMode mode, bool favorite);

    // File commands: missing files, duplicates, export, the editor, GPS removal (ControllerBriskenFileCommands.cpp)
    void OnExport(LaunchMode mode, std::vector<QString> const& ids);
    void OnExport(LaunchMode mode);
    void OnStartMarbleo(LaunchMode mode, QStringList const& paths, QString const& current);
    void OnStartMarbleo(LaunchMode mode, DataModel const& item);
    void OnRemoveGPSInfo(QList<QString> const& paths);

    // Importing photos into the catalogue (ControllerBriskenImportCommands.cpp)
    void OnAddDataToParent(LaunchMode mode, QString const& targetId, std::vector<QString> const& ids);

    // Batch rename and IRenameCallback (ControllerBriskenRenameCommands.cpp)
    void OnRenameData(LaunchMode mode, DataModels const& items);
    void OnRenameSelectedData(LaunchMode mode);

    // Similar-photo refreshes (ControllerBriskenSimilarPhotos.cpp)
    void OnSimilarPhotoUpdated();

    // Tag commands (ControllerBriskenTagCommands.cpp)
    void OnCheckContainsTags(bool& result, std::vector<QString> const& ids);
    void OnCreateNewTag(LaunchMode mode, QString const& name, QString const& icon);

private:
    struct Impl;

    // The catalogue, its back end and the queries asked of it (ControllerBrisken.cpp)
    void CreateUpdateFilesManager();
    void StartProcessing() const;
    void EmitDataUpdated(CheckStateReason reason, std::vector<QString> const& ids) const;
    void SendStatistics(std::string const& name, std::map<std::string, std::string>&& parameters) const;

    // ISourceEventHandler: items the data source added or cached (ControllerBriskenDataSourceEventHandler.cpp)
    bool CheckDataAdd(unsigned long total, unsigned long present, unsigned long archived,
                      unsigned long purged) const override;
    void OnDataToParentAdded(QString const& parentId, DataModels const& added, DataModels const& restored) override;
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const& items) override;
    void RecordAddedItems(QString const& parentId, DataModels const& added, DataModels const& restored);

    // Deleting, archiving and restoring items (ControllerBriskenDeleteData.cpp)
    bool DeleteDataFromAlbum(DataModels const& items, bool ask);
    void OnDeleteDataImpl(LaunchMode mode, DataModels const& items, bool permanently, bool record, bool notify);
    void ShowDeleteNotification(LaunchMode mode, DataModels const& items, std::vector<QString> const& archiveIds,
                                std::size_t deleted) const;

    // The dialogs of single commands (ControllerBriskenDialogs.cpp)
    void SetupDialogConnect();
    void AddToExistingAlbum(LaunchMode mode, QString const& albumId, std::vector<QString> const& ids);
    // Asks for the name of a new album for the photos without waiting; the album is made on OK.
    void AskNewAlbumName(LaunchMode mode, std::vector<QString> const& ids);

    // Favourites (ControllerBriskenFavorites.cpp)
    void SetFavoriteDataSource(LaunchMode mode, QString const& folder, std::vector<QString> const& ids, ItemType type,
                               bool favorite);

    // File commands: missing files, duplicates, export, the editor, GPS removal (ControllerBriskenFileCommands.cpp)
    void RepairRow(IItemModelRow& tiles, DataModel const& lost, IFileFinderHandler::Found const& found,
                   DataModels& updates);

    // Importing photos into the catalogue (ControllerBriskenImportCommands.cpp)
    std::vector<QString> AddNewFilesImpl(LaunchMode mode, QString const& parentId, DataModels const& models,
                                         AttributeMap const& attributes);
    std::vector<QString> LinkWrittenFiles(LaunchMode mode, QString const& parentId, std::vector<QString> ids);
    void SendAddPhotoStatistics(LaunchMode mode, std::vector<QString> const& ids) const;

    // ILookAndFeelObserver: the interface language and the theme (ControllerBriskenLookAndFeelObserver.cpp)
    void OnLocaleChanged(std::string const& locale) override;
    void OnThemeChanged(std::string const& theme) override;
    void ObserveLookAndFeel();
    void StopObservingLookAndFeel();

    // IModelFactory: the models of the tree, the grid and the film strip (ControllerBriskenModelFactory.cpp)
    std::vector<QAbstractListModel*> CreateModelTree();
    QAbstractListModel* CreateModelPreview(QString const& id);
    QString SelectionTourName(int selected) const;

    // Completion toasts (ControllerBriskenNotifications.cpp)
    // Shows the completion toast for the current screen; a click opens `id` and selects `ids` there.
    void ShowNotification(NotificationType type, ItemType itemType, QString const& name, unsigned long count,
                          QString const& id = {}, QString const& secondId = {},
                          std::vector<QString> const& ids = {}) const;

    // Batch rename and IRenameCallback (ControllerBriskenRenameCommands.cpp)
    std::unique_ptr<Ambrel::ISQLTransaction> RenameStart() override;
    void RenameProcess(Ambrel::ISQLTransaction& transaction, RenameItem const& item, bool failed) override;
    bool RenameProcessRun(Ambrel::ISQLTransaction& transaction, std::vector<RenameItem> const& items) override;
    void RenameFinish(Ambrel::ISQLTransaction& transaction) override;
    void RenameDone(std::size_t total, std::size_t renamed) override;
    ioPath RenameRowPath(std::string const& id) override;
    DataModel RenamedRecord(RenameItem const& item) const;

    // ISelecter and the grid on screen (ControllerBriskenSelecter.cpp)
    // The grid's answer for the role at an invalid index; an invalid value without a grid.
    QVariant PreviewData(int role) const;
    bool SetPreviewData(QVariant const& value, int role) const;
    std::vector<QString> GetSelectedIds() const;
    // Offers the ids to the grid as new albums; refreshes the grid at the first one it knows.
    void RefreshIfNewAlbumAmong(std::vector<QString> const& ids) const;

    // The channels it receives and emits on (ControllerBriskenSetupConnect.cpp)
    void SetupConnect();

    // Tag commands (ControllerBriskenTagCommands.cpp)
    void ReloadTagsSection();

    // IUndoEventHandler: undo and redo of the journal (ControllerBriskenUndoEventHandler.cpp)
    void HandleChange(UndoRedoMode mode) override;
    void HandleDataUpdateBefore(UndoRedoMode mode, UndoItem const& item, DataModels const& data) override;
    void HandleDataUpdateAfter(UndoRedoMode mode, UndoItem const& item, DataModels const& data) override;
    void HandleError(UndoRedoMode mode, std::size_t count, QString const& message) override;

    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
