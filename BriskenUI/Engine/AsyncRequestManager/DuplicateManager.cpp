#include "BriskenUI/Engine/AsyncRequestManager/DuplicateManager.h"

#include "AmbrelInt/LifoQueue.h"
#include "AmbrelInt/ThreadWorker.h"

#include "Oskelt/FunctorExecutionForwarder.h"

#include "Trivane/ProgressControllerStub.h"

#include "Velmora/IOException.h"

#include <QFile>

#include <glog/logging.h>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Kelvor::Brisken {
namespace {

constexpr qint64 BLOCK_SIZE = 4096;
// Files are read in chunks of many blocks; the checksum still sums the CRC-32 of each block.
constexpr qint64 READ_SIZE = 64 * BLOCK_SIZE;
// Files of one size read at once: enough to keep a disk's queue full, few enough to share the machine.
constexpr std::size_t READERS = 4;

// One size cluster of one search; the record carries the search's own progress reference.
struct ThreadWorkerParameter {
    unsigned long long token = 0;
    SP<Core::IProgressController> progress;
    std::vector<DataModel> cluster;
};

struct ThreadWorkerResult {
    unsigned long long token = 0;
    DuplicateManager::Groups groups;
    bool stopped = false;
};

[[noreturn]] void ThrowIo(ioPath const& path, QString const& reason)
{
    VELMORA_THROW(Core::IOException, reason.toStdString(), path.utf8string());
}

// A file opened for sequential reading; failures throw Core::IOException.
class InputFile {
public:
    explicit InputFile(ioPath const& path) : m_path(path), m_file(path.toQString())
    {
        if (!m_file.open(QIODevice::ReadOnly))
            ThrowIo(m_path, "cannot open " + m_path.toQString() + ": " + m_file.errorString());
    }

    qint64 Size() const { return m_file.size(); }

    void Seek(qint64 position)
    {
        if (!m_file.seek(position))
            ThrowIo(m_path, "cannot read " + m_path.toQString() + ": " + m_file.errorString());
    }

    // 0 at the end of the file.
    qint64 Read(char* buffer, qint64 count)
    {
        auto const read = m_file.read(buffer, count);
        if (read < 0)
            ThrowIo(m_path, "cannot read " + m_path.toQString() + ": " + m_file.errorString());
        return read;
    }

private:
    ioPath m_path;
    QFile m_file;
};

std::uint32_t BlockCrc(char const* data, qint64 size)
{
    auto const crc = crc32(0L, Z_NULL, 0);
    return static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<Bytef const*>(data), static_cast<uInt>(size)));
}

// The CRC-32 of up to one block from the position on.
std::uint32_t BlockCrcAt(InputFile& file, qint64 position)
{
    file.Seek(position);
    std::vector<char> buffer(BLOCK_SIZE);
    qint64 filled = 0;
    for (qint64 read; filled < BLOCK_SIZE && (read = file.Read(buffer.data() + filled, BLOCK_SIZE - filled)) > 0;)
        filled += read;
    return BlockCrc(buffer.data(), filled);
}

// The CRC-32 of the file's first block: files whose first blocks differ are never read further.
std::uint32_t FirstBlockCrc(ioPath const& path)
{
    InputFile file(path);
    return BlockCrcAt(file, 0);
}

// The CRC-32 of the file's last block. Photos of one camera often share their first block (the
// same headers) and differ at the end.
std::uint32_t LastBlockCrc(ioPath const& path)
{
    InputFile file(path);
    return BlockCrcAt(file, std::max<qint64>(0, file.Size() - BLOCK_SIZE));
}

// The 32-bit sum of the CRC-32 of the file's successive blocks.
std::uint32_t BlockChecksum(ioPath const& path)
{
    InputFile file(path);
    std::vector<char> buffer(READ_SIZE);
    std::uint32_t sum = 0;
    for (qint64 read; (read = file.Read(buffer.data(), READ_SIZE)) > 0;) {
        for (qint64 at = 0; at < read; at += BLOCK_SIZE)
            sum += BlockCrc(buffer.data() + at, std::min(BLOCK_SIZE, read - at));
    }
    return sum;
}

// Whole-file equality, measured now: a file that grew or shrank since it was catalogued differs.
bool SameContent(ioPath const& first, ioPath const& second)
{
    InputFile a(first);
    InputFile b(second);
    if (a.Size() != b.Size())
        return false;
    std::vector<char> left(READ_SIZE);
    std::vector<char> right(READ_SIZE);
    for (;;) {
        auto const readA = a.Read(left.data(), READ_SIZE);
        auto const readB = b.Read(right.data(), READ_SIZE);
        if (readA != readB)
            return false;
        if (readA == 0)
            return true;
        if (std::memcmp(left.data(), right.data(), static_cast<std::size_t>(readA)) != 0)
            return false;
    }
}

DuplicateManager::Groups StoppedGroups()
{
    return DuplicateManager::Groups(1);
}

} // namespace

class DuplicateManager::Impl final : private Ambrel::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult> {
public:
    Impl() : ThreadWorker("Duplicate manager") { WaitForStart(Priority::Normal); }
    ~Impl() override { WaitForStop(); }

    void FindDuplicates(Groups&& clusters, SP<Core::IProgressController> const& progress, Callback callback)
    {
        auto registration = std::make_unique<RegData>();
        registration->token = ++m_lastToken;
        registration->progress = progress ? progress : SP<Core::IProgressController>(new Core::ProgressControllerStub);
        registration->callback = std::move(callback);
        registration->remaining = clusters.size();
        m_current = registration->token;
        m_registration = std::move(registration);
        // Clusters of a replaced search would only be dropped on arrival: do not read them at all.
        Reset();
        for (auto& cluster : clusters) {
            auto record = std::make_unique<ThreadWorkerParameter>();
            record->token = m_registration->token;
            record->progress = m_registration->progress;
            record->cluster = std::move(cluster);
            Enqueue(std::move(record));
        }
    }

private:
    struct RegData {
        unsigned long long token = 0;
        SP<Core::IProgressController> progress;
        Callback callback;
        size_t remaining = 0;
        Groups groups;
    };

    using Buckets = std::map<std::uint32_t, std::vector<DataModel>>;
    using Checksum = std::uint32_t (*)(ioPath const&);

    void EnqueueImpl(std::unique_ptr<ThreadWorkerParameter>&& record) const override
    {
        m_queue.Push(std::move(record));
    }
    void DequeueImpl(std::unique_ptr<ThreadWorkerParameter>& record) const override { m_queue.Pop(record); }
    void ResetImpl() const override { m_queue.Clear(); }
    bool IsReadyImpl() const override { return !m_queue.Empty(); }

    bool StopRequested(ThreadWorkerParameter const& record) const
    {
        return record.token != m_current.load() || record.progress->CheckForStop();
    }

    static ThreadWorkerResult Stopped(ThreadWorkerParameter const& record)
    {
        return {record.token, StoppedGroups(), true};
    }

    // Same size, then the same first and last blocks, then the same checksum of the whole file,
    // then the same bytes: a file that shares these blocks with no other is read no further.
    ThreadWorkerResult Work(ThreadWorkerParameter const& record) const override
    {
        ThreadWorkerResult result{record.token, {}, false};
        auto const sameFirstBlocks = Split(record.cluster, &FirstBlockCrc, nullptr, result.groups);
        for (auto const& sameFirst : *sameFirstBlocks) {
            auto const sameEnds = Split(sameFirst, &LastBlockCrc, nullptr, result.groups);
            for (auto const& candidates : *sameEnds) {
                auto const sameSums = Split(candidates, &BlockChecksum, &record, result.groups);
                if (!sameSums)
                    return Stopped(record);
                for (auto const& bucket : *sameSums)
                    if (!GroupBucket(record, bucket, result.groups))
                        return Stopped(record);
            }
        }
        return result;
    }

    // The photos split by the checksum, read on a few threads at once; a photo alone with its
    // checksum goes straight to `single` as a group of its own. With a record, each photo is first
    // a stop test; nothing when a stop was seen.
    std::optional<Groups> Split(std::vector<DataModel> const& photos, Checksum checksum,
                                ThreadWorkerParameter const* record, Groups& single) const
    {
        std::vector<std::optional<std::uint32_t>> sums(photos.size());
        std::atomic<std::size_t> next{0};
        std::atomic<bool> stopped{false};
        std::mutex failureMutex;
        std::exception_ptr failure;
        // A failure other than an unreadable file ends every reader and reaches the worker's caller.
        auto work = [&] {
            try {
                for (std::size_t i; !stopped && (i = next++) < photos.size();) {
                    if (record && StopRequested(*record)) {
                        stopped = true;
                        return;
                    }
                    sums[i] = SumOf(photos[i], checksum);
                }
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureMutex);
                failure = std::current_exception();
                next = photos.size();
            }
        };
        std::vector<std::thread> readers;
        std::size_t const threads = std::min<std::size_t>(READERS, photos.size());
        for (std::size_t t = 1; t < threads; ++t)
            readers.emplace_back(work);
        work();
        for (auto& reader : readers)
            reader.join();
        if (failure)
            std::rethrow_exception(failure);
        if (stopped)
            return std::nullopt;
        Buckets buckets;
        for (std::size_t i = 0; i < photos.size(); ++i)
            if (sums[i])
                buckets[*sums[i]].push_back(photos[i]);
        Groups shared;
        for (auto& [sum, bucket] : buckets)
            (bucket.size() > 1 ? shared : single).push_back(std::move(bucket));
        return shared;
    }

    // A photo whose file cannot be read is left out with a warning.
    static std::optional<std::uint32_t> SumOf(DataModel const& photo, Checksum checksum)
    {
        try {
            return checksum(photo.path);
        } catch (Core::IOException const& e) {
            auto const description = GetDescription(e);
            LOG(WARNING) << photo.path.utf8string() << ": " << (description.empty() ? "Unknown io error" : description);
            return std::nullopt;
        }
    }

    // False when a stop was seen.
    bool GroupBucket(ThreadWorkerParameter const& record, std::vector<DataModel> const& bucket, Groups& out) const
    {
        Groups groups;
        for (auto const& photo : bucket) {
            bool placed = false;
            for (auto& group : groups) {
                if (StopRequested(record))
                    return false;
                if (SameContent(photo.path, group.front().path)) {
                    group.push_back(photo);
                    placed = true;
                    break;
                }
            }
            if (!placed)
                groups.push_back({photo});
        }
        for (auto& group : groups)
            out.push_back(std::move(group));
        return true;
    }

    void ProcessResult(ThreadWorkerResult&& result) override
    {
        m_forwarder.Forward([this, result = std::move(result)]() mutable { OnResult(std::move(result)); });
    }

    // A cluster whose work failed still counts, so that the search ends; its photos are in no group.
    void ProcessError(std::unique_ptr<ThreadWorkerParameter>&& record, boost::exception_ptr) override
    {
        ThreadWorkerResult failed{record->token, {}, false};
        m_forwarder.Forward([this, failed = std::move(failed)]() mutable { OnResult(std::move(failed)); });
    }

    void OnResult(ThreadWorkerResult&& result)
    {
        if (!m_registration || m_registration->token != result.token)
            return;
        if (m_registration->progress->CheckForStop()) {
            auto registration = std::move(m_registration);
            m_current = 0;
            Reset();
            registration->callback(StoppedGroups(), true);
            return;
        }
        for (auto& group : result.groups)
            m_registration->groups.push_back(std::move(group));
        if (--m_registration->remaining > 0)
            return;
        auto registration = std::move(m_registration);
        m_current = 0;
        registration->callback(registration->groups, false);
    }

    mutable Ambrel::LifoQueue<ThreadWorkerParameter> m_queue;
    Util::FunctorExecutionForwarder m_forwarder;
    std::unique_ptr<RegData> m_registration;
    unsigned long long m_lastToken = 0;
    std::atomic<unsigned long long> m_current{0};
};

DuplicateManager::DuplicateManager() = default;

DuplicateManager::~DuplicateManager() = default;

void DuplicateManager::FindDuplicates(std::vector<DataModel>&& selection, std::vector<DataModel>&& catalogue,
                                      SP<Core::IProgressController> const& progress, Callback callback)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>();
    auto clusters = ClusterizeBySize(std::move(selection), std::move(catalogue));
    if (clusters.empty()) {
        callback(Groups(1), false);
        return;
    }
    m_impl->FindDuplicates(std::move(clusters), progress, std::move(callback));
}

DuplicateManager::Groups DuplicateManager::ClusterizeBySize(std::vector<DataModel>&& selection,
                                                            std::vector<DataModel>&& catalogue)
{
    std::map<unsigned long long, std::vector<DataModel>> bySize;
    for (auto& photo : catalogue)
        bySize[photo.file_size].push_back(std::move(photo));
    Groups clusters;
    for (auto const& photo : selection) {
        auto& sameSize = bySize[photo.file_size];
        if (sameSize.size() < 2)
            continue;
        clusters.push_back(std::move(sameSize));
        sameSize.clear();
    }
    return clusters;
}

} // namespace Kelvor::Brisken
