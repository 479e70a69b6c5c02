/*
 * Tells the registered users of a path when its file changes, vanishes or comes back. Watch gives
 * a path a kernel watch, a place in the poll, or a place among the lost files, according to the
 * file's state and the limit. The watcher's signal and the timer both lead to OnChanged, which
 * calls the users and then runs Watch again, so that a path moves between the three as its file
 * does.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FileWatcher.h"

#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcherUser.h"

#include "BriskenInt/FileAccessLockerGuard.h"
#include "BriskenUtil/Util/FileAccessLocker.h"

#include "SorventUtil/PlatformFileName.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <glog/logging.h>

#include <map>
#include <set>
#include <vector>

namespace Kelvor::Brisken {
namespace {

constexpr std::size_t FALLBACK_WATCH_LIMIT = 2048;

// What the poll compares: a change of any of these is a change of the file.
struct Stamp {
    bool exists = false;
    qint64 size = -1;
    qint64 modified = -1;

    bool operator==(Stamp const& other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified;
    }
    bool operator!=(Stamp const& other) const { return !(*this == other); }
};

Stamp StampOf(ioPath const& path)
{
    QFileInfo const info(path.toQString());
    // A missing file gets the default stamp, whose `exists` differs from that of a present file,
    // so vanishing counts as a change.
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

} // namespace

class FileWatcher::Impl {
public:
    explicit Impl(Options const& options)
        : m_locker(FileAccessLocker::Create()), m_limit(options.watchLimit ? options.watchLimit : DefaultWatchLimit())
    {
        // The lambdas hold `this` with no context object. This works because both senders are
        // members, and the destructor silences them before the maps go.
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged,
                         [this](QString const& path) { OnChanged(FromQString(path)); });
        QObject::connect(&m_timer, &QTimer::timeout, [this] { OnTimer(); });
        m_timer.start(static_cast<int>(options.pollInterval.count()));
    }

    ~Impl()
    {
        m_timer.stop();
        m_watcher.disconnect();
    }

    void Register(ioPath const& path, IFileWatcherUser* user)
    {
        // Only the first user of a path starts a watch. The set holds plain pointers, so a user
        // must unregister before it is destroyed; registering twice counts once, and one
        // Unregister undoes it.
        auto [entry, created] = m_users.try_emplace(path);
        entry->second.insert(user);
        if (created)
            Watch(path);
    }

    void Unregister(ioPath const& path, IFileWatcherUser* user)
    {
        auto const entry = m_users.find(path);
        if (entry == m_users.end())
            return;
        entry->second.erase(user);
        if (!entry->second.empty())
            return;
        m_users.erase(entry);
        m_polled.erase(path);
        StopWatching(path);
    }

    IFileAccessLocker& Locker() const { return *m_locker; }
    std::size_t WatchedCount() const { return static_cast<std::size_t>(m_watcher.files().size()); }
    std::size_t PolledCount() const { return m_polled.size(); }

private:
    // Asks the watcher itself, because QFileSystemWatcher drops a path on its own when the file is
    // removed or renamed.
    bool IsWatched(ioPath const& path) const { return m_watcher.files().contains(path.toQString()); }

    void StopWatching(ioPath const& path)
    {
        if (!IsWatched(path))
            return;
        FileAccessLockerGuard lock(*m_locker, path);
        if (m_watcher.removePath(path.toQString()))
            VLOG(30) << "Watch stopped " << path.utf8string();
        else
            VLOG(20) << "Cannot stop watching " << path.utf8string();
    }

    void Watch(ioPath const& path)
    {
        if (!path.exists()) {
            VLOG(30) << path.utf8string() << " file lost";
            m_polled.erase(path);
            m_lost.insert(path);
            return;
        }
        if (IsWatched(path))
            return;
        // With a limit of 2 and two files watched, a third is polled. It is offered a kernel watch
        // again only when it changes, since OnChanged then calls Watch.
        if (WatchedCount() >= m_limit || !AddWatch(path)) {
            // The stamp is taken anew, or OnTimer would report the same change at each tick.
            m_polled[path] = StampOf(path);
            return;
        }
        // A path with a kernel watch must leave the poll, or one change would be reported by both.
        m_polled.erase(path);
    }

    bool AddWatch(ioPath const& path)
    {
        FileAccessLockerGuard lock(*m_locker, path);
        if (m_watcher.addPath(path.toQString())) {
            VLOG(30) << "Watch started for " << path.utf8string();
            return true;
        }
        VLOG(20) << "Cannot watch for " << path.utf8string();
        return false;
    }

    void OnChanged(ioPath const& path)
    {
        VLOG(30) << path.utf8string() << " changed";
        auto const entry = m_users.find(path);
        // A report can arrive for a path whose last user has gone.
        if (entry == m_users.end())
            return;
        // A user may unregister itself or others from inside its call: call over a copy, and only
        // users that are still registered when their turn comes.
        auto const users = entry->second;
        for (auto* user : users)
            if (IsRegistered(path, user))
                user->OnFileChanged();
        // Skipped when the users dropped the path during their calls, as the watch would then
        // belong to nobody. Otherwise this renews a watch lost when a program replaced the file
        // instead of writing into it.
        if (m_users.count(path))
            Watch(path);
    }

    bool IsRegistered(ioPath const& path, IFileWatcherUser* user) const
    {
        auto const entry = m_users.find(path);
        return entry != m_users.end() && entry->second.count(user);
    }

    void OnTimer()
    {
        // The paths are collected first, because OnChanged runs Watch and user code, which change
        // m_lost and m_polled and would break the loops over them.
        std::vector<ioPath> changed;
        for (auto const& path : m_lost)
            if (path.exists())
                changed.push_back(path);
        // Removed before the reports: if the file is gone again by then, Watch puts the path back.
        for (auto const& path : changed)
            m_lost.erase(path);
        // A polled file that vanishes is reported once, as Watch then moves it to m_lost.
        for (auto const& [path, stamp] : m_polled)
            if (StampOf(path) != stamp)
                changed.push_back(path);
        for (auto const& path : changed)
            OnChanged(path);
    }

    SP<IFileAccessLocker> m_locker;
    std::size_t const m_limit;
    std::map<ioPath, std::set<IFileWatcherUser*>> m_users;
    std::set<ioPath> m_lost;
    std::map<ioPath, Stamp> m_polled;
    QFileSystemWatcher m_watcher;
    QTimer m_timer;
};

std::unique_ptr<FileWatcher> FileWatcher::Create()
{
    return Create(Options());
}

std::unique_ptr<FileWatcher> FileWatcher::Create(Options const& options)
{
    return std::unique_ptr<FileWatcher>(new FileWatcher(options));
}

std::size_t FileWatcher::DefaultWatchLimit()
{
    QFile file("/proc/sys/fs/inotify/max_user_watches");
    if (!file.open(QIODevice::ReadOnly))
        return FALLBACK_WATCH_LIMIT;
    bool ok = false;
    auto const limit = file.readAll().trimmed().toULongLong(&ok);
    // A limit below 4 would make the quarter 0 and leave no kernel watches; 65536 gives 16384.
    if (!ok || limit < 4)
        return FALLBACK_WATCH_LIMIT;
    return static_cast<std::size_t>(limit / 4);
}

FileWatcher::FileWatcher(Options const& options) : m_impl(std::make_unique<Impl>(options))
{}

// Defined here, where Impl is complete, because unique_ptr needs the whole type to delete it.
FileWatcher::~FileWatcher() = default;

void FileWatcher::Register(ioPath const& path, IFileWatcherUser* user)
{
    // Register and Unregister must convert the path in the same way, or Unregister would not find
    // the key in m_users.
    m_impl->Register(Sorvent::FromNative(path), user);
}

void FileWatcher::Unregister(ioPath const& path, IFileWatcherUser* user)
{
    m_impl->Unregister(Sorvent::FromNative(path), user);
}

IFileAccessLocker& FileWatcher::GetFileLocker() const
{
    return m_impl->Locker();
}

std::size_t FileWatcher::WatchedCount() const
{
    return m_impl->WatchedCount();
}

std::size_t FileWatcher::PolledCount() const
{
    return m_impl->PolledCount();
}

} // namespace Kelvor::Brisken
