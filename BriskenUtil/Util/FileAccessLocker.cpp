#include "BriskenUtil/Util/FileAccessLocker.h"

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Kelvor::Brisken {
namespace {

constexpr int OPEN_ATTEMPTS = 50;
constexpr auto OPEN_PAUSE = std::chrono::milliseconds(10);

// Device and inode of an existing file, so that every name of it (hard links included) shares one
// lock; else the canonical path of its folder followed by its name.
std::string LockKey(ioPath const& path)
{
    struct stat status {};
    if (::stat(path.utf8string().c_str(), &status) == 0)
        return "inode:" + std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    QFileInfo const info(path.toQString());
    auto canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        auto const folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        canonical =
            folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
    }
    return "path:" + canonical.toStdString();
}

bool OpensForReading(ioPath const& path)
{
    std::FILE* file = std::fopen(path.utf8string().c_str(), "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

struct FileAccessLocker::Impl {
    std::mutex guard;
    std::map<std::string, std::mutex> locks;
    // The key each thread locked under each spelling, so Unlock finds the same mutex even when the
    // file was renamed, removed or created while it was held.
    std::map<std::pair<std::thread::id, ioPath>, std::vector<std::string>> held;

    std::mutex& Enter(ioPath const& path)
    {
        auto const key = LockKey(path);
        std::lock_guard<std::mutex> lock(guard);
        held[{std::this_thread::get_id(), path}].push_back(key);
        return locks[key];
    }

    // Null when this thread does not hold the path.
    std::mutex* Leave(ioPath const& path)
    {
        std::lock_guard<std::mutex> lock(guard);
        auto it = held.find({std::this_thread::get_id(), path});
        if (it == held.end() || it->second.empty())
            return nullptr;
        auto const key = it->second.back();
        it->second.pop_back();
        if (it->second.empty())
            held.erase(it);
        return &locks[key];
    }
};

FileAccessLocker::FileAccessLocker() : m_impl(std::make_unique<Impl>())
{}

FileAccessLocker::~FileAccessLocker()
{
    VLOG(30) << "Locked file count: " << m_impl->locks.size();
}

SP<IFileAccessLocker> FileAccessLocker::Create()
{
    return SP<IFileAccessLocker>(new FileAccessLocker);
}

void FileAccessLocker::AddRef() const
{
    m_refCount.AddRefImpl();
}
long FileAccessLocker::GetRefCount() const
{
    return m_refCount.GetRefCountImpl();
}
void FileAccessLocker::Release() const
{
    if (m_refCount.ReleaseImpl() == 0)
        delete this;
}

void FileAccessLocker::Lock(ioPath const& path)
{
    m_impl->Enter(path).lock();
    int failures = 0;
    while (failures < OPEN_ATTEMPTS && !OpensForReading(path)) {
        ++failures;
        std::this_thread::sleep_for(OPEN_PAUSE);
    }
    if (failures == OPEN_ATTEMPTS)
        LOG(WARNING) << "Cannot lock " << path.utf8string();
    else if (failures > 0)
        VLOG(20) << "File locked (" << failures << ") " << path.utf8string();
}

void FileAccessLocker::Unlock(ioPath const& path)
{
    auto* const mutex = m_impl->Leave(path);
    if (!mutex) {
        LOG(WARNING) << "Unlock of a file not held by this thread: " << path.utf8string();
        return;
    }
    mutex->unlock();
}

} // namespace Kelvor::Brisken
