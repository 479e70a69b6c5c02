#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"

#include <QObject>

namespace Kelvor::Brisken {

// Fetches the application's file watcher from its owner over the named signal bus.
class FileWatcherProvider : public QObject {
    Q_OBJECT
public:
    explicit FileWatcherProvider(QObject* parent);

    // Null when nobody answers on the bus; the watcher is not owned.
    IFileWatcher* Get();

signals:
    void getFileWatcher(IFileWatcher*& watcher);
};

} // namespace Kelvor::Brisken
