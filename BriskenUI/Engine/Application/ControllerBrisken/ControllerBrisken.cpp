/*
 * Builds, connects and tears down the back end behind the workspace, and answers catalogue queries
 * by passing them to the data source. Construction opens the connection and makes the import,
 * finder, duplicate and update managers; CreateSource then adds undo, data source, settings,
 * caches and analysis, so it must run before the queries. The analysis gets its model paths when
 * the model check has ended, or after the catalogue upgrades if those are still busy. The
 * destructor stops the workers first, then drops the caches, cleans up the catalogue and finally
 * resets the undo history.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/FileWatcherProvider.h"
#include "BriskenUI/Engine/Application/PreviewDataController.h"
#include "BriskenUI/Engine/Application/SearchThreadKeeper.h"
#include "BriskenUI/Engine/Application/StartPrepare.h"
#include "BriskenUI/Engine/Application/StartUpgrades.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequestManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequestManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"
#include "BriskenUI/Engine/AsyncRequestManager/PreviewRequestManager.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsDataBase.h"
#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsImpl/ApplicationSettingsImpl.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenUtil/Util/FileAccessLocker.h"

#include "BriskenInt/SystemID.h"

#include "Nervil/GeoManager.h"

#include "Quolm/Application.h"

#include "SorventUtil/ResourcePath.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace {
// A journal left by an interrupted rename is looked up under this name at the next start, so
// changing it would leave such a journal unfound.
QString const RENAME_JOURNAL_NAME = QStringLiteral("Rename.journal");
} // namespace

// geoManager is built from the connection member, so connection has to be declared before it in
// Impl: members are initialised in declaration order.
ControllerBrisken::Impl::Impl(IUIController& uiController)
    : uiController(uiController), connection(CreateDBConnection()),
      geoManager(Ambrel::Geo::GeoManager::Create(connection))
{}

IFileAccessLocker& ControllerBrisken::Impl::FileLocker() const
{
    // The watcher's own locker takes precedence, so file access here and in the watcher goes
    // through one lock.
    if (auto* watcher = uiController.GetFileWatcher())
        return watcher->GetFileLocker();
    // Lives as long as the process, since the batch undo may outlive the controller.
    static SP<IFileAccessLocker> const processLocker = FileAccessLocker::Create();
    return *processLocker;
}

ControllerBrisken::ControllerBrisken(IUIController& uiController, QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Impl>(uiController))
{
    m_impl->similarPhotoTimer = std::make_unique<QTimer>();
    // Single shot: one start gives at most one OnSimilarPhotoUpdated, by default 10000 ms (10 s)
    // later.
    m_impl->similarPhotoTimer->setSingleShot(true);
    m_impl->similarPhotoTimer->setInterval(SIMILAR_PHOTO_INTERVAL_MS);
    connect(m_impl->similarPhotoTimer.get(), &QTimer::timeout, this, &ControllerBrisken::OnSimilarPhotoUpdated);
    SetupConnect();
    m_impl->addFiles = std::make_unique<AddFilesManager>(m_impl->geoManager);
    m_impl->finder = std::make_unique<FileFinder>();
    m_impl->duplicates = std::make_unique<DuplicateManager>();
    CreateUpdateFilesManager();
    ObserveLookAndFeel();
}

void ControllerBrisken::CreateUpdateFilesManager()
{
    FileWatcherProvider provider(nullptr);
    auto* watcher = provider.Get();
    // Without a watcher on the bus the files are re-read under the lock the journal uses too.
    auto& locker = watcher ? watcher->GetFileLocker() : m_impl->FileLocker();
    m_impl->updateFiles = std::make_unique<UpdateFilesManager>(*m_impl->geoManager, locker);
    auto* updates = m_impl->updateFiles.get();
    connect(this, &ControllerBrisken::registerUpdateRequest, updates, &UpdateFilesManager::OnRegisterRequest);
    // Signals joined to signals: the manager's notices leave as the controller's own, so listeners
    // need not know the manager.
    connect(updates, &UpdateFilesManager::beforeDataUpdated, this, &ControllerBrisken::beforeDataUpdated);
    connect(updates, &UpdateFilesManager::dataUpdated, this, &ControllerBrisken::dataFilesUpdated);
}

AddFilesManager& ControllerBrisken::GetAddFilesManager() const
{
    // The controller keeps ownership; the reference is valid until the destructor resets the
    // manager.
    return *m_impl->addFiles;
}

void ControllerBrisken::StartProcessing() const
{
    // Null until CreateSource has made the manager, and again once the destructor has released it.
    if (m_impl->processData)
        m_impl->processData->Start();
}

// The order of the steps matters. The undo must exist before the rename recovery, which
// dereferences it, and the data source before the caches, the analysis and the start clean-up,
// which all use it.
void ControllerBrisken::CreateSource()
{
    auto journal = UndoSourceDataBase::Create(UndoBaseImpl::Create(m_impl->connection));
    m_impl->undo = BatchUndo::Undo::Create(std::move(journal), m_impl->FileLocker());
    CreateDataSource(m_impl->connection);
    FinishLeftBehindRename();
    m_impl->applicationSettings =
        ApplicationSettingsDataBase::Create(ApplicationSettingsImpl::Create(m_impl->connection));
    m_impl->caches.push_back(FacePreviewRequestManager::Create(m_impl->dataSource, this));
    m_impl->caches.push_back(DataSourceRequestManager::Create(m_impl->dataSource, this));
    auto* thumbnails = PreviewRequestManager::Create(m_impl->dataSource, this);
    m_impl->caches.push_back(thumbnails);
    // Naming thumbnails as the context object ends this connection when it is deleted, so the
    // captured pointer is not used afterwards.
    connect(this, &ControllerBrisken::cleanupCache, thumbnails,
            [thumbnails](DataModels const& data) { thumbnails->CleanupCache(DataModel::ToPaths(data)); });
    m_impl->processData = ProcessDataManager::Create(m_impl->dataSource, this);
    DeleteDataAddedInAlbumCreationMode();
    m_impl->dataSource->CleanupOnStart();
    // Registered after the rename recovery and the clean-up, so this controller is not yet
    // listening for undo events through this call while they run.
    m_impl->undo->RegisterEventHandler(this);
    // Upgrades of the catalogue run after the first paint; what they change is read again.
    StartUpgrades::SetFinishedHandler(this, [this](int changes) {
        // Whichever ends last, model check or upgrades, hands over the models. If the check ended
        // first, its paths wait in modelsAfterUpgrades and are passed on here once; the reset
        // keeps a later finish from repeating it. With no paths held, processing is started only
        // if the upgrades changed the analysis queue.
        if (m_impl->modelsAfterUpgrades && m_impl->processData) {
            m_impl->processData->SetReady(*m_impl->modelsAfterUpgrades);
            m_impl->modelsAfterUpgrades.reset();
        } else if ((changes & StartUpgrades::AnalysisQueue) != 0) {
            StartProcessing();
        }
        // The changes are bit flags, so this test is independent of the branch above: one finish
        // can both hand over models and refresh the similar photos.
        if ((changes & StartUpgrades::PhotoAttributes) != 0)
            SimilarPhotoUpdated();
    });
    // The processing waits for its models; the screens do not wait for their check. Its start may drop
    // the similar-photo groups of another signature, in short parts off the GUI thread that wait for the
    // catalogue's check and for no paint: while the catalogue's upgrades wait or run, it comes after them.
    m_impl->modelCheck = FindAnalysisModelsLater(this, [this](ProcessDataManager::ModelPaths const& models) {
        if (!m_impl->processData)
            return;
        if (StartUpgrades::Busy()) {
            m_impl->modelsAfterUpgrades = models;
            return;
        }
        m_impl->processData->SetReady(models);
    });
}

void ControllerBrisken::FinishLeftBehindRename()
{
    m_impl->renameJournal = std::make_unique<RenameJournal>(Sorvent::GetResourcePath(RENAME_JOURNAL_NAME));
    // A failure is logged and not passed on, so CreateSource continues and the program can still
    // start.
    try {
        RecoverRename(*m_impl->renameJournal, *this, *m_impl->undo);
    } catch (std::exception const& e) {
        // The journal stays for the next start.
        LOG(ERROR) << "Cannot finish the batch rename that did not end: " << DescriptionOrDefault(e);
    }
}

void ControllerBrisken::CreateDataSource(SP<Ambrel::IDataBaseConnection> const& connection)
{
    m_impl->dataSource = MetaDataSource::Create(connection, *this);
    m_impl->dataSource->SetLocale(App::Application::GetLookAndFeel()->locale());
    auto* previews = new PreviewDataController(m_impl->dataSource, this);
    connect(previews, &PreviewDataController::collageFound, this, [this](QString const& albumId) {
        // Without a grid on screen there is no tile to refresh, and the found collage needs no
        // notice.
        if (m_impl->previewModel)
            SetPreviewData(QVariant::fromValue(std::vector<QString>{albumId}), RoleUpdateView);
    });
}

namespace {

// Used while the destructor runs, where an escaping exception would end the program. Catching per
// step also lets the undo reset run after a failed catalogue clean-up.
template <class Step>
void RunExitStep(char const* name, Step&& step)
{
    try {
        step();
    } catch (std::exception const& e) {
        LOG(ERROR) << name << " failed: " << DescriptionOrDefault(e);
    }
}

} // namespace

ControllerBrisken::~ControllerBrisken()
{
    StopObservingLookAndFeel();
    StartUpgrades::SetFinishedHandler(this, {});
    StartUpgrades::Forget(m_impl->connection.get());
    // The check's thread holds this object as its receiver, so it must end before the object goes.
    // The future is invalid if CreateSource never got that far, and waiting on an invalid one is
    // undefined.
    if (m_impl->modelCheck.valid())
        m_impl->modelCheck.wait();
    // Made after the data source, so released before it rather than with the Qt children.
    qDeleteAll(findChildren<PreviewDataController*>(QString(), Qt::FindDirectChildrenOnly));
    // The workers stop before the exit clean-up and the undo reset: an import or analysis still running
    // would otherwise write rows and undo steps after them (orphan previews, a history the reset missed),
    // and the clean-up would wait on their reads and writes.
    m_impl->processData.reset();
    m_impl->updateFiles.reset();
    m_impl->addFiles.reset();
    m_impl->duplicates.reset();
    // Searches of closed lost-file dialogs still use the file finder.
    SearchThreadKeeper::JoinAll();
    // The list holds interface pointers; the cast reaches QObject's virtual destructor, which also
    // takes the object off its parent's child list, so Qt does not delete it a second time.
    for (auto* cache : m_impl->caches)
        delete dynamic_cast<QObject*>(cache);
    m_impl->caches.clear();
    if (m_impl->dataSource)
        RunExitStep("Catalogue clean-up on exit", [this] { m_impl->dataSource->CleanupOnExit(); });
    // Null when CreateSource did not run or failed before making the undo; there is no handler or
    // history to deal with then.
    if (!m_impl->undo)
        return;
    // Comes before the reset, so that undo events do not reach a controller whose back end is
    // already released.
    m_impl->undo->UnregisterEventHandler(this);
    auto const settings = App::Application::GetSettingsManager();
    // The default is true: the history is dropped on exit unless the stored setting says
    // otherwise.
    if (settings->Read(SystemID::ResetUndoOnExit, true).toBool())
        RunExitStep("Undo reset on exit", [this] { m_impl->undo->Reset(false); });
}

void ControllerBrisken::OnGetUndo(SP<IUndo>& undo)
{
    // The answer travels back through the reference, so the sender can read it after the emit only
    // over a direct connection. It is null before CreateSource.
    undo = m_impl->undo;
}

void ControllerBrisken::EmitDataUpdated(CheckStateReason reason, std::vector<QString> const& ids) const
{
    // The screen state and its empty target are read at the moment of the emit, so a caller that
    // changes screens gets a different notice before and after the change.
    emit dataUpdated(reason, m_impl->uiController.GetCurrentState(), m_impl->uiController.GetEmptyTargetState(), ids);
}

void ControllerBrisken::SendStatistics(std::string const& name, std::map<std::string, std::string>&& parameters) const
{
    ControllerBriskenHelper::SendStatistics(m_impl->uiController, name, std::move(parameters));
}

bool ControllerBrisken::NeedDragAndDrop(QString const& id) const
{
    // Search, garbage and similar-photo ids are turned away before the data source is asked for a
    // type.
    if (IsSearchID(id) || IsGarbageID(id) || id == SystemID::SimilarPhotos)
        return false;
    return m_impl->dataSource->GetType(id) == ItemType::Album;
}

bool ControllerBrisken::CheckTagIsChildOf(QString const& tagId, QString const& parentId) const
{
    // Compares the direct parent only: with A above B above C, C is a child of B but not of A.
    return m_impl->dataSource->GetParentData(tagId).id == parentId;
}

QString ControllerBrisken::GetSourceConstant(QString const& key) const
{
    return m_impl->dataSource->GetConstant(key);
}

void ControllerBrisken::SetSourceConstant(QString const& key, QString const& value)
{
    m_impl->dataSource->SetConstant(key, value);
}

void ControllerBrisken::CopyArtifacts(QString const& sourcePath, DataModels const& targets) const
{
    auto const sources = m_impl->dataSource->GetDataByPath(DataModel::FromPath({FromQString(sourcePath)}));
    // A path that the catalogue does not know copies nothing and sends no notice. If several
    // records come back, the first one supplies the parents.
    if (sources.empty())
        return;
    m_impl->dataSource->CopyParents(sources.front().id, targets);
    EmitDataUpdated(CheckStateReason::ArtifactsCopied, DataModel::ToIds(targets));
}

bool ControllerBrisken::HasChildren(QString const& id) const
{
    return m_impl->dataSource->HasChildren(id);
}

DataModel ControllerBrisken::GetParent(QString const& id) const
{
    return m_impl->dataSource->GetParentData(id);
}

DataModels ControllerBrisken::GetChildren(QString const& id) const
{
    return m_impl->dataSource->GetChildDataSimple(id, false);
}

std::vector<QString> ControllerBrisken::GetAllShownDemo()
{
    // The settings store is made in CreateSource, so this and SetDemoShowed must not be called
    // earlier.
    return m_impl->applicationSettings->GetAllShownDemo();
}

void ControllerBrisken::SetDemoShowed(QString const& name)
{
    m_impl->applicationSettings->AddShownDemo(name);
}

void ControllerBrisken::RefreshCash() const
{
    // Covers the face, data source and thumbnail request managers; before CreateSource the list is
    // empty and the call does nothing.
    for (auto* cache : m_impl->caches)
        cache->Reset();
}

void ControllerBrisken::CreateLastImportEventAlbums()
{}

} // namespace Kelvor::Brisken
