#include "BriskenUtil/Util/FileAccessLocker.h"

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Kelvor::Brisken {
namespace {

constexpr int OPEN_ATTEMPTS = 50;
constexpr auto OPEN_PAUSE = std::chrono::milliseconds(10);

// The canonical path of the file, or of its folder followed by its name while the file does not exist.
ioPath CanonicalKey(ioPath const& path)
{
    QFileInfo const info(path.toQString());
    auto canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        auto const folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        canonical = folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                     : QDir(folder).filePath(info.fileName());
    }
    return FromQString(canonical);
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
    std::map<ioPath, std::mutex> locks;
    // The key each thread locked under each spelling, so Unlock finds the same mutex even when the
    // file was renamed, removed or created while it was held.
    std::map<std::pair<std::thread::id, ioPath>, std::vector<ioPath>> held;

    std::mutex& Enter(ioPath const& path)
    {
        auto const key = CanonicalKey(path);
        std::lock_guard<std::mutex> lock(guard);
        held[{std::this_thread::get_id(), path}].push_back(key);
        return locks[key];
    }

    std::mutex& Leave(ioPath const& path)
    {
        std::lock_guard<std::mutex> lock(guard);
        auto it = held.find({std::this_thread::get_id(), path});
        if (it == held.end() || it->second.empty())
            return locks[CanonicalKey(path)];
        auto const key = it->second.back();
        it->second.pop_back();
        if (it->second.empty())
            held.erase(it);
        return locks[key];
    }
};

FileAccessLocker::FileAccessLocker() : m_impl(std::make_unique<Impl>()) {}

FileAccessLocker::~FileAccessLocker()
{
    VLOG(30) << "Locked file count: " << m_impl->locks.size();
}

SP<IFileAccessLocker> FileAccessLocker::Create()
{
    return SP<IFileAccessLocker>(new FileAccessLocker);
}

void FileAccessLocker::AddRef() const { m_refCount.AddRefImpl(); }
long FileAccessLocker::GetRefCount() const { return m_refCount.GetRefCountImpl(); }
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
    m_impl->Leave(path).unlock();
}

} // namespace Kelvor::Brisken
