/*
 * Moves a file to a new path through the system's rename calls and compares the content of two
 * files. Rename takes the lock of the source, then repeats RenameOnce, which turns each system
 * error into an Outcome: success, an existing target or a permanent error ends the loop, and other
 * failures are tried again after a pause. The test hook is shared by all calls and guarded by its
 * own mutex.
 */
#include "BriskenUtil/Util/Rename.h"

#include "BriskenInt/FileAccessLockerGuard.h"

#include <QFile>

#include <glog/logging.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace Kelvor::Util {
namespace {

constexpr int ATTEMPTS = 20;
constexpr auto PAUSE = std::chrono::milliseconds(50);

std::mutex g_hookMutex;
std::function<bool(ioPath const&, ioPath const&)> g_hook;

enum class Outcome { Done, Failed, TargetExists, Permanent };

// Errors that waiting cannot mend (as opposed to a file kept busy by another program).
bool IsPermanent(int error)
{
    switch (error) {
    case ENAMETOOLONG:
    case EXDEV:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENOTEMPTY:
    case EROFS:
    case ELOOP:
    case EMLINK:
    case ENOSPC:
    case EDQUOT:
    case EACCES:
    case EPERM:
    case EINVAL:
        return true;
    default:
        return false;
    }
}

Outcome Failure(int error)
{
    if (error == EEXIST)
        return Outcome::TargetExists;
    // EBUSY, for example, is not in the permanent list, so it becomes Failed and Rename tries
    // again.
    return IsPermanent(error) ? Outcome::Permanent : Outcome::Failed;
}

Outcome RenameOnce(ioPath const& from, ioPath const& to, RenameMode mode, int& error)
{
    // Cleared on each attempt, so a refusal by the hook reports no reason left from an earlier
    // one.
    error = 0;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        // The hook runs with the mutex held, so it must not call SetRenameAttemptHook itself.
        if (g_hook && !g_hook(from, to))
            return Outcome::Failed;
    }
    if (mode == RenameMode::Replace) {
        if (std::rename(from.utf8string().c_str(), to.utf8string().c_str()) == 0)
            return Outcome::Done;
        error = errno;
        return Failure(error);
    }
    if (::renameat2(AT_FDCWD, from.utf8string().c_str(), AT_FDCWD, to.utf8string().c_str(), RENAME_NOREPLACE) == 0)
        return Outcome::Done;
    error = errno;
    // EINVAL and ENOSYS can mean that the flag is unsupported, so here they lead to the link
    // fallback instead of an Outcome.
    if (error != EINVAL && error != ENOSYS)
        return Failure(error);
    // A file system without RENAME_NOREPLACE: a hard link refuses an existing target as well.
    if (::link(from.utf8string().c_str(), to.utf8string().c_str()) != 0) {
        error = errno;
        return Failure(error);
    }
    ::unlink(from.utf8string().c_str());
    return Outcome::Done;
}

std::string Reason(int error)
{
    return error == 0 ? std::string() : ": " + std::string(std::strerror(error));
}

[[noreturn]] void Fail(ioPath const& from, ioPath const& to, std::string const& why)
{
    BOOST_THROW_EXCEPTION(AddStack(
        ExceptionRename() << TagFilename(from.utf8string())
                          << TagDescription("Cannot rename " + from.utf8string() + " to " + to.utf8string() + why)));
}

} // namespace

void Rename(Brisken::IFileAccessLocker& locker, ioPath const& from, ioPath const& to, RenameMode mode)
{
    // Equal paths return before the lock is taken.
    if (from == to)
        return;
    // Held through every attempt and pause, until return or throw.
    Brisken::FileAccessLockerGuard guard(locker, from);
    int error = 0;
    for (int failures = 0; failures < ATTEMPTS;) {
        auto const outcome = RenameOnce(from, to, mode, error);
        if (outcome == Outcome::TargetExists)
            Fail(from, to, ": the target exists");
        if (outcome == Outcome::Permanent)
            Fail(from, to, Reason(error));
        if (outcome == Outcome::Done) {
            if (failures > 0)
                VLOG(20) << "File renamed (" << failures << ") " << from.utf8string() << " to " << to.utf8string();
            return;
        }
        ++failures;
        // Twenty failures at 50 ms each add about one second before the final throw.
        std::this_thread::sleep_for(PAUSE);
    }
    Fail(from, to, Reason(error));
}

bool SameFileContent(ioPath const& a, ioPath const& b)
{
    struct stat first {
    }, second{};
    if (::stat(a.utf8string().c_str(), &first) != 0 || ::stat(b.utf8string().c_str(), &second) != 0)
        return false;
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino)
        return true;
    // With equal sizes, the loop below need only watch for the end of the first file.
    if (first.st_size != second.st_size)
        return false;
    QFile one(a.toQString());
    QFile two(b.toQString());
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly))
        return false;
    // Compares blocks of 65536 bytes: a file of 150000 bytes takes reads of 65536, 65536 and
    // 18928.
    while (!one.atEnd())
        if (one.read(1 << 16) != two.read(1 << 16))
            return false;
    return true;
}

void SetRenameAttemptHook(std::function<bool(ioPath const&, ioPath const&)> hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

} // namespace Kelvor::Util
