#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"
#include "BriskenUI/Engine/Application/SingleManipulationType.h"
#include "BriskenUI/UI/ContextMenu/ContextAction.h"
#include "BriskenUI/UI/Dialogs/DialogFactory.h"
#include "BriskenUI/UI/Navigation/BackStackItem.h"
#include "BriskenUI/UI/Navigation/IScreenBuilder.h"
#include "BriskenUI/UI/Navigation/ITransitionHost.h"
#include "BriskenUI/UI/Navigation/Initializer.h"

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"

#include "BriskenInt/IUIController.h"
#include "BriskenInt/ItemType.h"
#include "BriskenInt/LaunchMode.h"
#include "BriskenInt/SearchInfoRecord.h"
#include "Crestal/ICoreEventHandler.h"

#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QAbstractListModel;
class QAction;
class QLabel;
class QStackedWidget;
class QWidget;

namespace Kelvor::Sorvent {
class CoreEventHandlerUI;
class IWorkspaceController;
} // namespace Kelvor::Sorvent

namespace Kelvor::Brisken {

class BriskenStatesController;
class ControllerBrisken;
class DropStackedWidget;
class IBackStack;
class IPreviewViewPage;
class ITextSource;
class IUndoSwitcher;
class PhotoCountFrame;
class PreviewFrame;
class TreeViewPage;
class PreviewSubTitleTextSource;
class ScreenStateMachine;
class SearchSubTitleTextSource;
class ShortcutedActionProvider;

// Drives the workspace: holds the current screen, builds each screen's panels, keeps the back stack,
// and serves the other user-interface parts as their IUIController.
class BriskenUiController : public QObject,
                            public IBriskenEventHandler,
                            private IUIController,
                            private IScreenBuilder,
                            private ITransitionHost,
                            private DemoInfoProvider,
                            public virtual Crestal::ICoreEventHandler {
    Q_OBJECT
public:
    // Start-up and the parts it holds (BriskenUiController.cpp; the one-line getters are defined here)
    explicit BriskenUiController(QObject* parent);
    ~BriskenUiController() override;
    void Init(QPointer<QStackedWidget> mainStack, QPointer<QWidget> workspacePage, QPointer<QStackedWidget> topStack,
              QPointer<QStackedWidget> leftStack, QPointer<DropStackedWidget> centralStack,
              QPointer<QStackedWidget> bottomStack, QPointer<QWidget> titleWidget, IUndoSwitcher* undoSwitcher);
    IUIController& AsUIController() { return *this; }
    ControllerBrisken* GetController() const;
    IPreviewViewPage* GetPreviewPage() const { return m_previewPage; }
    IBackStack& GetBackStack() const { return *m_backStack; }
    BriskenStatesController& GetStatesController() const { return *m_statesController; }

    // The photo core's events and their handler (BriskenUiControllerCoreEvents.cpp)
    // The handler made when the application has started; null before.
    Sorvent::CoreEventHandlerUI* GetCoreEventHandler() override;
    // Passes a failure of photo processing on to the core event handler: a decoding failure as the
    // photo that cannot be opened, failures the photo core does not describe with a generic message.
    void Throw(ThrowEvent const& event) override;
    void Wait(bool waiting) override;
    void Saved(SavedEvent const& event) override;
    // Follows the workspace of the open photo: the controller registers this object with it, so that
    // the photo core's events of that photo reach the core event handler.
    void SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller) override;

    // Event handlers (BriskenUiControllerEvents.cpp)
    void HandleBriskenEvent(BriskenEvent& event) override;

    // Services of the screens (BriskenUiControllerServices.cpp)
    // The files the user picks to add; an empty list when cancelled. Tests answer it themselves.
    using FileChooser = std::function<QList<QString>(QWidget* parent)>;
    static void SetFileChooser(FileChooser chooser);
    // Whether the application is in front; tests answer it themselves.
    using ApplicationActive = std::function<bool()>;
    static void SetApplicationActive(ApplicationActive active);
    void UpdateSize();
    void SetCurrentTileCount(int count);
    // IUIController, also reachable on the class itself.
    BriskenState GetCurrentState() const override;
    BriskenState GetPreviousState() const override;
    BriskenState GetEmptyTargetState() const override;
    QWidget* GetCentralWidget() const override;
    int GetSelectedCount() const;
    int GetSelectedFavoriteState() const override;
    bool IsAnyItemsTagged(std::vector<QString> const& ids) const override;
    IFileWatcher* GetFileWatcher() const override;
    IModelFactory* GetModelFactory() override;
    IDialogFactory* GetDialogFactory() override;
    ISelecter* GetSelecter() override;
    QString GetSourceConstant(QString const& key) const;
    void SetSourceConstant(QString const& key, QString const& value);
    // Replaces (and releases) the statistics sink of the workspace.
    void SetStatisticsEventHandler(std::shared_ptr<Crestal::IStatisticsEventHandler> const& handler);
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override;
    void ShowToolTip(Sorvent::IToolTipProvider* provider) const override;
    QAction* GetShortcutedAction(ContextMenu::ContextAction action) const override;
    bool WasNewPhotoAddedForAlbum() const override;
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const& ids) override;
    std::vector<QString> GetAllShownDemo() const override;
    void SetDemoShowed(QString const& name) override;

public slots:
    // Adding photos (BriskenUiControllerAddPhotos.cpp)
    // A file the photo editor saved from `sourcePath`; refused unless both paths pass the checks.
    void OnFileReceived(QString const& sourcePath, QString const& newPath);

    // Album creation, the chooser and the empty screen (BriskenUiControllerAlbumScreens.cpp)
    // The album-creation flow: a name was confirmed, the chooser's add or cancel was pressed.
    void OnAlbumNameConfirmed(QString const& name);
    void OnCreateAlbumClicked(LaunchMode mode);
    void OnCancelCreateAlbumClicked(LaunchMode mode);
    // The add button of the chooser that adds to an existing album or tag.
    void OnAddChosenItemsClicked(int targetType);

    // The photo core's events and their handler (BriskenUiControllerCoreEvents.cpp)
    void OnApplicationStarted();

    // Services of the screens (BriskenUiControllerServices.cpp)
    void OnAddAlbumButtonClicked();
    void OnAddFirstPhotoButtonClicked(LaunchMode mode, bool selectAdded = false);
    void OnAddPhotoButtonClicked(LaunchMode mode, bool selectAdded = false);
    void OnBack();
    void OnGetUIController(IUIController*& out);
    void OnOpenFiles();
    void OnSelectedChange(int count);

signals:
    void clusterizeSelected(LaunchMode mode);
    void isHandedToEditor(QString const& path, bool& handed);
    void deleteDataPermanently(LaunchMode mode, DataModels const& items, bool record);
    void modelPreviewWasChanged();
    void notify(BriskenEvent& event) const;
    void notifyReceived(QString const& sourcePath, DataModel const& item);
    void requestStateChange(BriskenStateChangeRequest& request);

private:
    using DropHandler = std::function<void(std::shared_ptr<QList<QString>>)>;
    using SwitchingList = std::vector<std::pair<ItemType, std::pair<QWidget*, QWidget*>>>;
    using ItemPtr = std::unique_ptr<BackStackItem>;

    // Start-up, the bus, transitions and the parts it holds (BriskenUiController.cpp)
    void RegisterOnBus();
    void ConnectController();
    void Notify(BriskenEvent::EventType type, QMap<QString, QVariant> const& payload = {}) const;
    void ForcePreviewModel(QString const& id) const;
    void RequestTransition(BriskenState to, Initializer const& init);
    void InstallFirstPaintLog();
    void PushReturn(ItemPtr&& item);
    // ITransitionHost.
    void SelectItems(std::vector<QString> const& ids) override;
    void ResetPreviewView() override;
    void UpdateCurrentCount() override;
    void ResetUndoSwitcher() override;
    void EnableTreeItemDeleteActions() override;
    bool HasShortcutProvider() const override;
    void CreateShortcutProvider() override;
    void DestroyShortcutProvider() override;

    // Adding photos (BriskenUiControllerAddPhotos.cpp)
    void AddNewFilesToCurrentId(LaunchMode mode, QList<QString> const& files, bool selectAdded);
    void AddFirstPhoto(LaunchMode mode, QList<QString> const& files, bool selectAdded);
    void ImportFiles(LaunchMode mode, QList<QString> const& files, QString const& parentId, bool selectAdded,
                     bool firstPhoto);
    void OnFilesImported(LaunchMode mode, QString const& parentId, DataModels const& records,
                         std::vector<QString> const& written, std::exception_ptr const& failure, bool selectAdded,
                         bool firstPhoto);
    // Stores the new items; a catalogue that cannot be written is reported and nothing is added.
    std::vector<QString> AddNewFilesOrReport(
        LaunchMode mode, QString const& parentId, DataModels const& records,
        std::map<QString, std::vector<std::pair<DataAttributeId, QString>>> const& attributes);
    // The same for rows that the import's writer stored (or failed to store).
    std::vector<QString> AddWrittenFilesOrReport(LaunchMode mode, QString const& parentId, DataModels const& records,
                                                 std::vector<QString> const& written,
                                                 std::exception_ptr const& failure);

    // IScreenBuilder: album creation, the chooser and the empty screen (BriskenUiControllerAlbumScreens.cpp)
    // Forgets which photos were imported for the album being built, once its flow is over.
    void EndAlbumCreationFlow();
    void AddAlbumToAddAlbumChoosePhoto(Initializer const& init) override;
    void DefaultToAddNewAlbum(Initializer const& init) override;
    void DefaultToEmptyState(Initializer const& init) override;
    void DefaultToChoosePhotoOrAlbum(Initializer const& init) override;

    // Event handlers (BriskenUiControllerEvents.cpp)
    void DispatchBriskenEvent(BriskenEvent& event);
    // After a command that failed half-way through building a screen: All photos, built anew.
    void RecoverFromFailure(BriskenEvent::EventType failed);
    void HandleTreeItemClicked(QString const& id, QString const& secondId, bool force);
    bool LeaveChooser();
    void HandleForceSetPreviewModel(QString const& id);
    void HandleBeginChoosePhoto();
    void HandlePreviewItemClicked(QString const& id, LaunchMode mode);
    void HandleSearchRecordClicked(SearchInfoRecord&& record);
    void HandleFinishCreateAlbum(QString const& albumId);
    void HandleOpenPhotoInFullScreenClicked(QString const& id, LaunchMode mode);
    void Alert(QString const& text) const;
    void SendStatistics(std::string const& name, std::map<std::string, std::string>&& parameters);

    // Panels of the screens (BriskenUiControllerPanels.cpp)
    void ConnectTopPanelSwitching(SwitchingList const& list);
    void ConnectUnderSubTopPanelSwitching(QWidget* photosPanel, QWidget* albumsPanel);
    QLabel* BoundLabel(ITextSource* source, QString const& objectName);
    QWidget* TopPanel(QString const& title, bool withLoadButton);
    // The action bar lists the buttons of `listed`; `texts` is the state its panel and bar take texts from.
    QWidget* PhotoSelectionPanel(bool withClusterize, QMargins const& margins, int leadWidth, BriskenState listed,
                                 BriskenState texts = BriskenState::Default);
    QWidget* ItemSelectionPanel(int width, int height, BriskenState listed);
    QWidget* SubTitleStrip(QString const& objectName, QMargins const& margins, QWidget* sortSelector = nullptr);
    QWidget* SortSelector(ItemType type, QString const& settingsKey, QString const& modelId);
    QWidget* SelectAll(bool onSelectionPanel);
    QWidget* SearchTopPanel();
    void AddSearchSubTitleStrip(QWidget* sortSelector = nullptr);
    QWidget* AddPhotoButton();
    void BuildSearchSubTitleSource(int count);

    // IScreenBuilder: the single-photo screens (BriskenUiControllerPhotoScreens.cpp)
    void DefaultToViewArchivePhoto(Initializer const& init) override;
    void DefaultToViewPersonPhoto(Initializer const& init) override;
    void DefaultToViewPhoto(Initializer const& init) override;
    void DefaultToViewPhotoAddedToAlbum(Initializer const& init) override;
    void DefaultToViewPhotoInFullScreen(Initializer const& init) override;
    void DefaultToViewPlacePhoto(Initializer const& init) override;
    void DefaultToViewSimilarPhoto(Initializer const& init) override;
    void DefaultToViewPhotoImpl(Initializer const& init, BriskenState state);
    void OpenViewer(PreviewFrame& frame, Initializer const& init, BriskenState state,
                    std::vector<SingleManipulationType> const& buttons);
    // Whether a photo can be opened: one is selected.
    bool HasPhotoToOpen() const;
    // The film strip of a single-photo screen; it leaves out photos that leave the catalogue's view.
    QAbstractListModel* CreateFilmStrip(Initializer const& init, BriskenState state, QObject* parent);

    // Return functions of the back stack (BriskenUiControllerReturnFunctions.cpp)
    using Build = void (BriskenUiController::*)(Initializer const&);
    ItemPtr MakeEntry(Initializer&& init, Build build, BriskenState state, BackFunctionType type, bool orEmpty);
    ItemPtr CreateReturnFunction(QString const& id, QString const& secondId, bool selected, bool scroll,
                                 BriskenState state, BackFunctionType type, Build build, bool orEmpty,
                                 bool forcePreviewModel = true);
    ItemPtr CreateReturnFunctionToViewAlbum(QString const& id);
    ItemPtr CreateReturnFunctionToViewTag(QString const& id, QString const& secondId);
    ItemPtr CreateReturnFunctionToViewFavorites(QString const& id, QString const& secondId);
    ItemPtr CreateReturnFunctionToViewAllPersons(QString const& id);
    ItemPtr CreateReturnFunctionToViewPerson(QString const& id);
    ItemPtr CreateReturnFunctionToViewAllPlaces(QString const& id);
    ItemPtr CreateReturnFunctionToViewPlace(QString const& id);
    ItemPtr CreateReturnFunctionToSearchPhotos(QString const& id);
    ItemPtr CreateReturnFunctionToSearchAlbums(QString const& id);
    ItemPtr CreateReturnFunctionToSearchPlaces(QString const& id);
    ItemPtr CreateReturnFunctionToSearchTags(QString const& id);
    ItemPtr CreateReturnFunctionToViewAllPhoto(QString const& id);
    ItemPtr CreateReturnFunctionToViewUnorderedPhoto(QString const& id);
    ItemPtr CreateReturnFunctionToViewAllAlbums(QString const& id);
    ItemPtr CreateReturnFunctionToChoosePhoto(BriskenState state, QString const& id);
    ItemPtr CreateReturnFunctionToViewArchive(QString const& id, QString const& secondId);
    ItemPtr CreateReturnFunctionToViewSimilarPhotos(QString const& id);
    ItemPtr CreateReturnFunctionToViewSimilarPhotosFromSearch(QString const& id);
    ItemPtr CreateReturnFunctionForState(BriskenState state);
    ItemPtr CreateReturnFunctionForItemClicked(ItemType type, BriskenState state);

    // IScreenBuilder: the library, category and search screens (BriskenUiControllerScreens.cpp)
    void DefaultToSearchAlbums(Initializer const& init) override;
    void DefaultToSearchPhotos(Initializer const& init) override;
    void DefaultToSearchPlaces(Initializer const& init) override;
    void DefaultToSearchTags(Initializer const& init) override;
    void DefaultToViewAlbum(Initializer const& init) override;
    void DefaultToViewAllAlbums(Initializer const& init) override;
    void DefaultToViewAllPersons(Initializer const& init) override;
    void DefaultToViewAllPhoto(Initializer const& init) override;
    void DefaultToViewAllPlaces(Initializer const& init) override;
    void DefaultToViewArchive(Initializer const& init) override;
    void DefaultToViewFavorites(Initializer const& init) override;
    void DefaultToViewPerson(Initializer const& init) override;
    void DefaultToViewPlace(Initializer const& init) override;
    void DefaultToViewSimilarPhotos(Initializer const& init) override;
    void DefaultToViewTag(Initializer const& init) override;
    void DefaultToViewUnorderedPhoto(Initializer const& init) override;
    void DefaultToLibraryPhotos(Initializer const& init, QString const& id, BriskenState state);
    void DefaultToSearchPhotosOrPlaces(Initializer const& init, BriskenState state);
    void DefaultToAllPersonsOrPlaces(Initializer const& init, QString const& systemId, ItemType type,
                                     BriskenState state);
    void DefaultToPersonOrPlace(Initializer const& init, BriskenState state);
    void SetupSubTopPanelsForViewCategories(Initializer const& init, BriskenState state);
    void SetupPhotosOrAlbumsSelectorView(QString const& id, QString const& secondId);
    void SetupUnderPanelForPhotosOrAlbumsSelector(QString const& id, BriskenState state);

    // Services of the screens (BriskenUiControllerServices.cpp)
    void UpdateDragAndDropEnabled(QString const& id, DropHandler onDrop = {});
    void DisableDragAndDrop();
    std::function<void()> ConfigureEmptyStateButton(QString const& id);
    QList<QString> ChooseFiles() const;

    IFileWatcher* m_fileWatcher = nullptr;
    QPointer<QStackedWidget> m_mainStack;
    QPointer<QWidget> m_workspacePage;
    QPointer<QStackedWidget> m_topStack;
    QPointer<QStackedWidget> m_leftStack;
    QPointer<TreeViewPage> m_treePage;
    QPointer<DropStackedWidget> m_centralStack;
    IPreviewViewPage* m_previewPage = nullptr;
    QPointer<QStackedWidget> m_bottomStack;
    QPointer<QWidget> m_titleWidget;
    QPointer<ControllerBrisken> m_controller;
    BriskenState m_emptyTargetState = BriskenState::Default;
    std::unique_ptr<ScreenStateMachine> m_machine;
    QMetaObject::Connection m_dropConnection;
    std::shared_ptr<Crestal::IStatisticsEventHandler> m_statistics;
    std::unique_ptr<Sorvent::CoreEventHandlerUI> m_coreEventHandler;
    std::shared_ptr<IBackStack> m_backStack;
    QPointer<PreviewSubTitleTextSource> m_subTitleSource;
    std::unique_ptr<SearchSubTitleTextSource> m_searchSubTitleSource;
    std::vector<SearchInfoRecord> m_searchHistory;
    QString m_albumName;
    QString m_chooserTargetId;
    QString m_chooserSourceId;
    // True from the album chooser's build until its flow ends.
    bool m_buildingAlbum = false;
    // True once the first-start tour was asked for; the window's later shows ask no more.
    bool m_firstStartTourAsked = false;
    // Set while the screen is built anew after a failure, which is not recovered from again.
    bool m_recovering = false;
    std::unique_ptr<PhotoCountFrame> m_countFrame;
    IUndoSwitcher* m_undoSwitcher = nullptr;
    QPointer<QWidget> m_viewerAnchor;
    std::unique_ptr<ShortcutedActionProvider> m_shortcutProvider;
    std::unique_ptr<BriskenStatesController> m_statesController;
    DialogFactory m_dialogs;
};

} // namespace Kelvor::Brisken
