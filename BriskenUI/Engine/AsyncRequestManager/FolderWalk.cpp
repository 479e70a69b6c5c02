/*
 * Lists the folders under a start folder depth first, with a stack of paths still to read instead
 * of recursion. Below reads the start's device once and hands it to Enters for the start and for
 * each child found. A folder that Enters refuses is neither listed nor read, so nothing beneath it
 * is reached.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FolderWalk.h"

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

#include <sys/stat.h>

namespace Kelvor::Brisken {
namespace {

bool IsKernelFileSystem(QString const& folder)
{
    for (auto const* root : {"/proc", "/sys", "/dev", "/run"}) {
        QString const text(root);
        // The added slash keeps the match to whole names: /dev/shm is caught, /devices is not.
        if (folder == text || folder.startsWith(text + '/'))
            return true;
    }
    return false;
}

} // namespace

unsigned long long FolderWalk::DeviceOf(ioPath const& path)
{
    struct stat status {};
    if (lstat(path.utf8string().c_str(), &status) != 0)
        return 0;
    return static_cast<unsigned long long>(status.st_dev);
}

bool FolderWalk::Enters(ioPath const& folder, unsigned long long startDevice, Options const& options)
{
    // Cleaned first, so that /home/../proc is compared as /proc.
    auto const text = QDir::cleanPath(folder.toQString());
    if (IsKernelFileSystem(text))
        return false;
    if (options.allowOtherMounts)
        return true;
    return (options.deviceOf ? options.deviceOf(folder) : DeviceOf(folder)) == startDevice;
}

std::vector<ioPath> FolderWalk::Below(ioPath const& start, Options const& options, std::function<bool()> const& stop,
                                      bool& stopped)
{
    stopped = false;
    std::vector<ioPath> folders;
    auto const device = options.deviceOf ? options.deviceOf(start) : DeviceOf(start);
    if (!Enters(start, device, options))
        return folders;
    std::vector<QString> pending{start.toQString()};
    while (!pending.empty()) {
        QDir const dir(pending.back());
        pending.pop_back();
        // Leaving out links also keeps the walk from circling through a link to a parent folder.
        auto const children = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
        for (auto const& child : children) {
            auto const path = FromQString(child.absoluteFilePath());
            if (!Enters(path, device, options))
                continue;
            VLOG(4000) << path.utf8string() << " added to scan";
            folders.push_back(path);
            // Asked once per listed folder, so a walk that lists none never calls it.
            if (stop()) {
                stopped = true;
                return {};
            }
            pending.push_back(child.absoluteFilePath());
        }
    }
    return folders;
}

} // namespace Kelvor::Brisken
