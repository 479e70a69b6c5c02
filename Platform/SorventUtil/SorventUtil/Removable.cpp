/*
 * Answers whether a path is on removable storage by going from its mounted device to the disk
 * under /sys/block and reading the disk's flag. An installed provider replaces this lookup, also
 * for GetRemovable.
 */
#include "SorventUtil/Removable.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <mutex>

namespace Kelvor::Sorvent {
namespace {

std::mutex g_mutex;
std::function<bool(QString const&)> g_provider;

// "/dev/sdb1" -> "sdb", "/dev/nvme0n1p2" -> "nvme0n1", "/dev/mmcblk0p1" -> "mmcblk0".
QString DiskOf(QString device)
{
    // Resolves symbolic links; a device that is no existing file gives an empty name and so no
    // disk.
    device = QFileInfo(device).canonicalFilePath().section('/', -1);
    // For "sdb1" there is no /sys/block/sdb1, so one character is dropped and "sdb" is found.
    for (QString disk = device; !disk.isEmpty(); disk.chop(1))
        if (QFile::exists("/sys/block/" + disk))
            return disk;
    return {};
}

} // namespace

bool IsRemovable(QString const& path)
{
    std::function<bool(QString const&)> provider;
    {
        // The provider is copied under the lock and called outside it, so it may take its time or
        // replace itself.
        std::lock_guard<std::mutex> lock(g_mutex);
        provider = g_provider;
    }
    if (provider)
        return provider(path);
    QStorageInfo const storage(path);
    if (!storage.isValid())
        return false;
    auto const disk = DiskOf(QString::fromUtf8(storage.device()));
    QFile flag("/sys/block/" + disk + "/removable");
    return !disk.isEmpty() && flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

std::vector<ioPath> GetRemovable(std::vector<ioPath> const& folders)
{
    std::vector<ioPath> removable;
    for (auto const& folder : folders)
        if (IsRemovable(folder.toQString()))
            removable.push_back(folder);
    return removable;
}

void SetRemovableProvider(std::function<bool(QString const&)> provider)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_provider = std::move(provider);
}

} // namespace Kelvor::Sorvent
