#pragma once

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/AsyncRequestManager/ICache.h"

#include "BriskenDataSource/ApplicationSettingsSource/IApplicationSettingsSource.h"
#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUIController.h"
#include "BriskenInt/IUndo.h"

#include "DataBase/IDataBaseConnection.h"

#include "Nervil/IGeoManager.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <memory>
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
};

} // namespace Kelvor::Brisken
