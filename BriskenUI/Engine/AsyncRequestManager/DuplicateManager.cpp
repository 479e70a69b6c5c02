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
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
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
// A bucket smaller than this is read on the worker alone: handing a few block reads to other threads
// costs more than the reads, and under load each hand-off waits for the scheduler.
constexpr std::size_t SHARED_READ_FILES = 8;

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

// Fills the buffer from the file's position on; less only at the end of the file.
qint64 ReadFull(InputFile& file, char* buffer, qint64 count)
{
    qint64 filled = 0;
    for (qint64 read; filled < count && (read = file.Read(buffer + filled, count - filled)) > 0;)
        filled += read;
    return filled;
}

// Buffers of a whole comparison: the chunk shrinks with the number of files compared at once.
constexpr qint64 LOCKSTEP_MEMORY = 32 * 1024 * 1024;
// More files than this are opened again for each chunk instead of being held open together.
constexpr std::size_t OPEN_FILES = 256;

// The files of one bucket read side by side, chunk after chunk, each at most once to its end: the
// files whose chunks hold the same bytes stay together, a file whose chunk differs from all others
// leaves the comparison at once.
class Lockstep {
public:
    explicit Lockstep(std::vector<DataModel> const& photos)
        : m_photos(photos), m_chunk(ChunkSize(photos.size())), m_files(photos.size()), m_positions(photos.size(), 0),
          m_buffers(photos.size()), m_filled(photos.size(), 0)
    {}

    // The photos of equal bytes, each class in catalogue order; false when a stop was seen. A stop
    // test comes before each chunk and before each file is first opened.
    template <class Stop>
    bool Compare(Stop const& stopRequested, DuplicateManager::Groups& out)
    {
        std::vector<std::vector<std::size_t>> classes(1);
        for (std::size_t i = 0; i < m_photos.size(); ++i)
            classes.front().push_back(i);
        while (!classes.empty()) {
            if (stopRequested())
                return false;
            std::vector<std::vector<std::size_t>> next;
            for (auto const& members : classes) {
                for (std::size_t i : members)
                    if (!ReadChunk(i, stopRequested))
                        return false;
                Split(members, next, out);
            }
            classes = std::move(next);
        }
        return true;
    }

private:
    static qint64 ChunkSize(std::size_t files)
    {
        qint64 const share = LOCKSTEP_MEMORY / static_cast<qint64>(std::max<std::size_t>(files, 1));
        return std::clamp<qint64>(share / BLOCK_SIZE * BLOCK_SIZE, 4 * BLOCK_SIZE, READ_SIZE);
    }

    template <class Stop>
    bool ReadChunk(std::size_t i, Stop const& stopRequested)
    {
        if (!m_files[i]) {
            if (m_positions[i] == 0 && stopRequested())
                return false;
            m_files[i] = std::make_unique<InputFile>(m_photos[i].path);
            if (m_positions[i] > 0)
                m_files[i]->Seek(m_positions[i]);
        }
        m_buffers[i].resize(static_cast<std::size_t>(m_chunk));
        m_filled[i] = ReadFull(*m_files[i], m_buffers[i].data(), m_chunk);
        m_positions[i] += m_filled[i];
        if (m_photos.size() > OPEN_FILES)
            m_files[i].reset();
        return true;
    }

    bool SameChunk(std::size_t a, std::size_t b) const
    {
        return m_filled[a] == m_filled[b] &&
               std::memcmp(m_buffers[a].data(), m_buffers[b].data(), static_cast<std::size_t>(m_filled[a])) == 0;
    }

    // The class split by its last chunks: a class at the end of its files is a group, a file alone
    // with its chunk a group of its own; the others read on.
    void Split(std::vector<std::size_t> const& members, std::vector<std::vector<std::size_t>>& next,
               DuplicateManager::Groups& out)
    {
        std::vector<std::vector<std::size_t>> parts;
        for (std::size_t i : members) {
            auto const same =
                std::find_if(parts.begin(), parts.end(), [&](auto const& part) { return SameChunk(part.front(), i); });
            if (same == parts.end())
                parts.push_back({i});
            else
                same->push_back(i);
        }
        for (auto& part : parts) {
            if (part.size() > 1 && m_filled[part.front()] > 0) {
                next.push_back(std::move(part));
                continue;
            }
            DuplicateManager::Groups::value_type group;
            for (std::size_t i : part) {
                group.push_back(m_photos[i]);
                Release(i);
            }
            out.push_back(std::move(group));
        }
    }

    void Release(std::size_t i)
    {
        m_files[i].reset();
        std::vector<char>().swap(m_buffers[i]);
    }

    std::vector<DataModel> const& m_photos;
    qint64 const m_chunk;
    std::vector<std::unique_ptr<InputFile>> m_files;
    std::vector<qint64> m_positions;
    std::vector<std::vector<char>> m_buffers;
    std::vector<qint64> m_filled;
};

// Threads that run one piece of work beside the thread that asks, each time it asks; made once and
// ended with the object.
class Readers {
public:
    explicit Readers(std::size_t helpers)
    {
        for (std::size_t i = 0; i < helpers; ++i)
            m_threads.emplace_back([this] { Serve(); });
    }

    ~Readers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (auto& thread : m_threads)
            thread.join();
    }

    Readers(Readers const&) = delete;
    Readers& operator=(Readers const&) = delete;

    // Runs `work` on every helper and on the caller; returns when each has returned. `work` must not
    // throw.
    void RunEverywhere(std::function<void()> const& work)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_work = &work;
            m_running = m_threads.size();
            ++m_round;
        }
        m_wake.notify_all();
        work();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_running == 0; });
        m_work = nullptr;
    }

private:
    void Serve()
    {
        std::uint64_t served = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || m_round != served; });
            if (m_stop)
                return;
            served = m_round;
            auto const* work = m_work;
            lock.unlock();
            (*work)();
            lock.lock();
            if (--m_running == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::function<void()> const* m_work = nullptr;
    std::size_t m_running = 0;
    std::uint64_t m_round = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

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

    // Same size, then the same first and last blocks, then the same bytes, the candidates of each
    // bucket read side by side once: a file that shares these blocks with no other is read no further.
    ThreadWorkerResult Work(ThreadWorkerParameter const& record) const override
    {
        ThreadWorkerResult result{record.token, {}, false};
        for (auto const& sameFirst : Split(record.cluster, &FirstBlockCrc, result.groups)) {
            for (auto const& candidates : Split(sameFirst, &LastBlockCrc, result.groups))
                if (!Lockstep(candidates).Compare([&] { return StopRequested(record); }, result.groups)) {
                    m_readers.reset();
                    return Stopped(record);
                }
        }
        // The reader threads last as long as the search: its last cluster ends them.
        if (m_queue.Empty())
            m_readers.reset();
        return result;
    }

    // The photos split by the checksum, those of a large bucket read on a few threads at once; a photo
    // alone with its checksum goes straight to `single` as a group of its own.
    Groups Split(std::vector<DataModel> const& photos, Checksum checksum, Groups& single) const
    {
        std::vector<std::optional<std::uint32_t>> sums(photos.size());
        std::atomic<std::size_t> next{0};
        std::mutex failureMutex;
        std::exception_ptr failure;
        // A failure other than an unreadable file ends every reader and reaches the worker's caller.
        auto work = [&] {
            try {
                for (std::size_t i; (i = next++) < photos.size();)
                    sums[i] = SumOf(photos[i], checksum);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureMutex);
                failure = std::current_exception();
                next = photos.size();
            }
        };
        if (photos.size() < SHARED_READ_FILES) {
            work();
        } else {
            if (!m_readers)
                m_readers = std::make_unique<Readers>(READERS - 1);
            m_readers->RunEverywhere(work);
        }
        if (failure)
            std::rethrow_exception(failure);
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
    // Made at the first large bucket of a search, on the worker thread, which alone uses it.
    mutable std::unique_ptr<Readers> m_readers;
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
