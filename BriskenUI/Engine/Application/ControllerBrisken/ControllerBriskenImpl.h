#pragma once

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/DuplicateManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/FileFinder.h"
#include "BriskenUI/Engine/AsyncRequestManager/ICache.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/UpdateFilesManager.h"

#include "BriskenDataSource/ApplicationSettingsSource/IApplicationSettingsSource.h"
#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenRename/RenameJournal.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUIController.h"
#include "BriskenInt/IUndo.h"

#include "DataBase/IDataBaseConnection.h"

#include "Nervil/IGeoManager.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTimer>

#include "Quolm/ILookAndFeelManager.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Kelvor::Brisken {

// Everything the controller owns; the command units read and write these fields directly.
struct ControllerBrisken::Impl {
    explicit Impl(IUIController& uiController);

    // The file lock of the application's watcher, or of the process when there is no watcher.
    IFileAccessLocker& FileLocker() const;

    IUIController& uiController;
    SP<Ambrel::IDataBaseConnection> connection;
    SP<Ambrel::IGeoManager> geoManager;
    SP<IUndo> undo;
    // Where a batch rename records its moves before the files move.
    std::unique_ptr<RenameJournal> renameJournal;
    std::shared_ptr<IDataSource> dataSource;
    std::unique_ptr<IApplicationSettingsSource> applicationSettings;
    // Not owned: the caches are Qt children of the controller.
    std::vector<Ambrel::ICache*> caches;
    // The tile grid on screen; it belongs to the view that shows it.
    QPointer<QAbstractItemModel> previewModel;
    int tileCount = 0;
    QString previewModelId;
    bool tagCreationInProgress = false;
    // The models the factory keeps: the tree sections' wrapper, the grid it made last, the chooser.
    std::unique_ptr<QObject> treeModel;
    std::unique_ptr<QAbstractItemModel> ownedPreview;
    std::unique_ptr<QAbstractItemModel> selectorModel;
    // Declared after the connection and the geo manager, so destroyed before them.
    std::unique_ptr<AddFilesManager> addFiles;
    std::unique_ptr<UpdateFilesManager> updateFiles;
    std::unique_ptr<FileFinder> finder;
    std::unique_ptr<DuplicateManager> duplicates;
    std::unique_ptr<ProcessDataManager> processData;
    // The check of the analysis models, which hands them to the processing when it ends.
    std::future<void> modelCheck;
    // Models that came while the catalogue's upgrades waited or ran: the processing starts after them.
    std::optional<ProcessDataManager::ModelPaths> modelsAfterUpgrades;
    // The rename run's catalogue writes, committed in short transactions.
    std::unique_ptr<Ambrel::ISQLTransaction> renameTransaction;
    std::size_t renameWrites = 0;
    // The manager the controller observes, kept so that it leaves the same one.
    App::ILookAndFeelManager* lookAndFeel = nullptr;
    // Asks for the first-start tours again once they were reset.
    DemoInfoProvider tours;
    // Throttles the similar-photo refreshes: one at once, the rest of a burst absorbed until it fires.
    std::unique_ptr<QTimer> similarPhotoTimer;
};

} // namespace Kelvor::Brisken
