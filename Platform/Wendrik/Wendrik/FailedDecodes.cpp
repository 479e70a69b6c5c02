/*
 * Keeps failed decodes in one process-wide map, keyed by path text and use and guarded by a single
 * mutex. Both calls stamp the file before they lock, so no thread holds the mutex while it waits
 * for the disk. Recall compares that stamp with the stored one and drops the entry on a mismatch;
 * Remember stores or replaces it.
 */
#include "Wendrik/FailedDecodes.h"

#include "Wendrik/DecodeLimits.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

namespace Kelvor::Media {
namespace {

// What the file and the budget were: any write, rename or replacement of the file changes one of them.
struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::uint64_t inode = 0;
    // Part of the stamp because a larger budget may let the same unchanged file decode.
    std::uint64_t budget = 0;

    bool operator==(Stamp const& other) const
    {
        return std::tie(size, modified, changed, inode, budget) ==
               std::tie(other.size, other.modified, other.changed, other.inode, other.budget);
    }
};

std::optional<Stamp> StampOf(ioPath const& path)
{
    struct stat status {};
    if (::stat(std::filesystem::u8path(path.utf8string()).c_str(), &status) != 0)
        return std::nullopt;
    // Times are joined into one count of nanoseconds, in 64 bits: 2 s and 5 ns give 2'000'000'005.
    constexpr std::int64_t NANO = 1'000'000'000;
    return Stamp{static_cast<std::uint64_t>(status.st_size),
                 static_cast<std::int64_t>(status.st_mtim.tv_sec) * NANO + status.st_mtim.tv_nsec,
                 static_cast<std::int64_t>(status.st_ctim.tv_sec) * NANO + status.st_ctim.tv_nsec,
                 static_cast<std::uint64_t>(status.st_ino), GetMaxDecodeBytes()};
}

struct Failure {
    Stamp stamp;
    boost::exception_ptr error;
};

// A catalogue holds few damaged files; past this many, all that is remembered is dropped.
constexpr std::size_t MAX_REMEMBERED = 4096;

struct Memory {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Failure> failures;
};

Memory& TheMemory()
{
    static Memory memory;
    return memory;
}

} // namespace

boost::exception_ptr FailedDecodes::Recall(ioPath const& path, std::string const& use)
{
    auto const stamp = StampOf(path);
    auto& memory = TheMemory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    auto const known = memory.failures.find({path.utf8string(), use});
    if (known == memory.failures.end())
        return {};
    // A file that can no longer be read has no stamp, so its entry is erased below like that of a
    // changed file.
    if (stamp && known->second.stamp == *stamp)
        return known->second.error;
    memory.failures.erase(known);
    return {};
}

void FailedDecodes::Remember(ioPath const& path, std::string const& use, boost::exception_ptr const& failure)
{
    auto const stamp = StampOf(path);
    // An empty failure would read as "nothing remembered" when recalled, so it is not stored.
    if (!stamp || !failure)
        return;
    auto& memory = TheMemory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    // Clearing before the insertion keeps the map at 4096 entries at most: a call that finds 4096
    // leaves just its own.
    if (memory.failures.size() >= MAX_REMEMBERED)
        memory.failures.clear();
    memory.failures[{path.utf8string(), use}] = Failure{*stamp, failure};
}

} // namespace Kelvor::Media
