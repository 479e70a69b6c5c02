/*
 * Answers questions about free space and folder access from the real file system, unless a
 * provider has been set for that question. The providers sit in one process-wide struct behind a
 * mutex. Each check copies its provider under the lock and calls the copy after the lock is
 * released, so a provider may itself set or clear providers without deadlocking.
 */
#include "Oskelt/FileSystemChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <mutex>

namespace Kelvor::Util {
namespace {

struct Providers {
    std::mutex mutex;
    std::function<std::int64_t(ioPath const&)> diskSpace;
    std::function<bool(QString const&)> canCreate;
    std::function<bool(QString const&)> canRead;
};

Providers& Seams()
{
    static Providers providers;
    return providers;
}

template <class F>
F Get(F Providers::*member)
{
    std::lock_guard<std::mutex> lock(Seams().mutex);
    return Seams().*member;
}

template <class F>
void Set(F Providers::*member, F value)
{
    std::lock_guard<std::mutex> lock(Seams().mutex);
    Seams().*member = std::move(value);
}

} // namespace

std::int64_t GetAvailableDiskSpace(ioPath const& path)
{
    if (auto provider = Get(&Providers::diskSpace))
        return provider(path);
    QStorageInfo const storage(path.toQString());
    return storage.isValid() ? storage.bytesAvailable() : 0;
}

bool CanCreateFileIn(QString const& folder)
{
    if (auto provider = Get(&Providers::canCreate))
        return provider(folder);
    // Qt replaces the XXXXXX with a unique part, so the probe does not open an existing file; its
    // destructor removes it.
    QTemporaryFile probe(QDir(folder).filePath(".write-check-XXXXXX"));
    return probe.open();
}

bool CanReadFileIn(QString const& folder)
{
    if (auto provider = Get(&Providers::canRead))
        return provider(folder);
    QFileInfo const info(folder);
    // On Unix, listing a folder takes read permission, and reaching its entries takes execute
    // permission.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

void SetAvailableDiskSpaceProvider(std::function<std::int64_t(ioPath const&)> provider)
{
    Set(&Providers::diskSpace, std::move(provider));
}

void SetCanCreateFileInProvider(std::function<bool(QString const&)> provider)
{
    Set(&Providers::canCreate, std::move(provider));
}

void SetCanReadFileInProvider(std::function<bool(QString const&)> provider)
{
    Set(&Providers::canRead, std::move(provider));
}

} // namespace Kelvor::Util
