#pragma once

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

namespace Kelvor::Brisken::Test {

// Answers the file-watcher pull as the executable's start-up object does; the watcher is only an address.
class FileWatcherOwner : public QObject {
    Q_OBJECT
public:
    FileWatcherOwner()
    {
        registered = Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_FILE_WATCHER, this,
                                                              SLOT(OnGetFileWatcher(IFileWatcher*&)), false);
    }

    bool registered = false;
    IFileWatcher* watcher = reinterpret_cast<IFileWatcher*>(this);

public slots:
    void OnGetFileWatcher(IFileWatcher*& out) { out = watcher; }
};

} // namespace Kelvor::Brisken::Test
