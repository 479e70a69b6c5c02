/*
 * Finds the file watcher over the signal bus: the constructor registers this object as emitter,
 * and Get emits a null pointer by reference for a receiver to fill in.
 */
#include "BriskenUI/Engine/Application/FileWatcherProvider.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

FileWatcherProvider::FileWatcherProvider(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_FILE_WATCHER, this,
                                            SIGNAL(getFileWatcher(IFileWatcher*&)), false);
}

IFileWatcher* FileWatcherProvider::Get()
{
    // Nothing is cached, so each call asks again.
    IFileWatcher* watcher = nullptr;
    emit getFileWatcher(watcher);
    return watcher;
}

} // namespace Kelvor::Brisken
