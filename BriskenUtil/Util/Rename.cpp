#include "BriskenUtil/Util/Rename.h"

#include "BriskenInt/FileAccessLockerGuard.h"

#include <glog/logging.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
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

enum class Outcome { Done, Failed, TargetExists };

Outcome RenameOnce(ioPath const& from, ioPath const& to, RenameMode mode)
{
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        if (g_hook && !g_hook(from, to))
            return Outcome::Failed;
    }
    if (mode == RenameMode::Replace)
        return std::rename(from.utf8string().c_str(), to.utf8string().c_str()) == 0 ? Outcome::Done : Outcome::Failed;
    if (::renameat2(AT_FDCWD, from.utf8string().c_str(), AT_FDCWD, to.utf8string().c_str(), RENAME_NOREPLACE) == 0)
        return Outcome::Done;
    if (errno == EEXIST)
        return Outcome::TargetExists;
    if (errno != EINVAL && errno != ENOSYS)
        return Outcome::Failed;
    // A file system without RENAME_NOREPLACE: a hard link refuses an existing target as well.
    if (::link(from.utf8string().c_str(), to.utf8string().c_str()) != 0)
        return errno == EEXIST ? Outcome::TargetExists : Outcome::Failed;
    ::unlink(from.utf8string().c_str());
    return Outcome::Done;
}

[[noreturn]] void Fail(ioPath const& from, ioPath const& to, std::string const& why)
{
    BOOST_THROW_EXCEPTION(AddStack(ExceptionRename() << TagFilename(from.utf8string())
                                                     << TagDescription("Cannot rename " + from.utf8string() + " to " +
                                                                       to.utf8string() + why)));
}

} // namespace

void Rename(Brisken::IFileAccessLocker& locker, ioPath const& from, ioPath const& to, RenameMode mode)
{
    if (from == to)
        return;
    Brisken::FileAccessLockerGuard guard(locker, from);
    for (int failures = 0; failures < ATTEMPTS;) {
        auto const outcome = RenameOnce(from, to, mode);
        if (outcome == Outcome::TargetExists)
            Fail(from, to, ": the target exists");
        if (outcome == Outcome::Done) {
            if (failures > 0)
                VLOG(20) << "File renamed (" << failures << ") " << from.utf8string() << " to " << to.utf8string();
            return;
        }
        ++failures;
        std::this_thread::sleep_for(PAUSE);
    }
    Fail(from, to, "");
}

void SetRenameAttemptHook(std::function<bool(ioPath const&, ioPath const&)> hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

} // namespace Kelvor::Util
