#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"

#include "AmbrelInt/LifoQueue.h"
#include "AmbrelInt/ThreadWorker.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Crestal/MetadataException.h"

#include "Fetchwell/Fetchwell.h"

#include "Oskelt/FunctorExecutionForwarder.h"

#include "SorventUtil/FileDateTime.h"
#include "SorventUtil/PlatformFileName.h"
#include "SorventUtil/Uuid.h"

#include "Trivane/ProgressControllerStub.h"

#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QThread>

#include <glog/logging.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Kelvor::Brisken {
namespace {

constexpr DataAttributeId CAMERA_MODEL_ATTRIBUTE = 4;
// The most rows of an import written on the GUI thread: about what the catalogue writes in one of the
// short transactions of a long add.
constexpr std::size_t WRITTEN_WHERE_SHOWN = 100;
// The most threads that read the files of an import at once, the worker's own thread among them.
constexpr int MOST_READERS = 8;

int ReaderCount()
{
    return std::clamp(QThread::idealThreadCount() - 1, 1, MOST_READERS);
}

struct ThreadWorkerParameter {
    unsigned long long generation = 0;
    // The path's place in its request's list.
    std::size_t order = 0;
    ioPath path;
};

struct ThreadWorkerResult {
    unsigned long long generation = 0;
    std::size_t order = 0;
    bool failed = false;
    QString reason;
    Util::NotAddedKind kind = Util::NotAddedKind::Refused;
    ioPath path;
    QDateTime date_time;
    std::uint64_t placeId = 0;
    std::uint64_t fileSize = 0;
    AddFilesManager::Attributes attributes;
};

// The capture date from the metadata, else the file's own time.
QDateTime DateTimeOf(SP<Proc::IImageMetadata> const& metadata, ioPath const& path)
{
    auto date = Sorvent::GetFileDateTime(metadata);
    if (date.isValid())
        return date;
    return QFileInfo(path.toQString()).lastModified();
}

// The reason, in the import's own words, of a file that the import refused itself.
using TagImportReason = boost::error_info<struct TagImportReason_, std::string>;

[[noreturn]] void Refuse(QString const& reason)
{
    throw Core::CoreException() << TagDescription(reason.toStdString()) << TagImportReason(reason.toStdString());
}

bool DecodersCanSize(ioPath const& path)
{
    try {
        Conf::FrameInfo const frame = Ambrel::Fetchwell::GetFrameInfo(path, {});
        return frame.width > 0 && frame.height > 0;
    } catch (std::exception const&) {
        return false;
    }
}

// A file that no decoder can size is no photo: its metadata alone would make it an empty tile. Nor is
// one whose header claims more pixels than a frame can hold: nothing could show or edit it.
void CheckIsPicture(ioPath const& path, SP<Proc::IImageMetadata> const& metadata)
{
    Conf::FrameInfo frame;
    try {
        frame = Ambrel::Fetchwell::GetFrameInfo(path, metadata);
    } catch (std::exception const&) {
        Refuse(QObject::tr("it is not a photo that can be read"));
    }
    if (frame.width <= 0 || frame.height <= 0)
        Refuse(QObject::tr("it is not a photo that can be read"));
    if (!Media::FitsInOneFrame(frame.width, frame.height))
        Refuse(QObject::tr("it is too large (%1 × %2 pixels; no photo this large can be shown)")
                   .arg(frame.width)
                   .arg(frame.height));
}

// One reason in the import's own words: the decoders' and the metadata library's texts, which name
// the file again and again, go to the log only.
QString ReasonOf(boost::exception_ptr const& error, ioPath const& path)
{
    try {
        if (error)
            boost::rethrow_exception(error);
    } catch (Crestal::MetadataException const& e) {
        LOG(WARNING) << GetDescription(e);
        return DecodersCanSize(path) ? QObject::tr("its metadata cannot be read")
                                     : QObject::tr("it is not a photo that can be read");
    } catch (boost::exception const& e) {
        if (auto const* reason = boost::get_error_info<TagImportReason>(e))
            return QString::fromStdString(*reason);
        LOG(WARNING) << "Not added: " << path.utf8string() << ": " << GetDescription(e);
    } catch (std::exception const& e) {
        LOG(WARNING) << "Not added: " << path.utf8string() << ": " << DescriptionOrDefault(e);
    } catch (...) {
    }
    return QObject::tr("it could not be read as a photo");
}

} // namespace

class AddFilesManager::Impl final : private Ambrel::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult> {
public:
    explicit Impl(SP<Ambrel::IGeoManager> const& geoManager)
        : ThreadWorker("Add files manager"), m_geoManager(geoManager)
    {
        WaitForStart(Priority::Normal);
        for (int i = 1; i < ReaderCount(); ++i)
            m_readers.emplace_back([this] { RunReader(); });
    }
    ~Impl() override
    {
        StopWriter();
        StopReaders();
        WaitForStop();
    }

    void AddFiles(QString const& parentId, QList<QString> const& paths, SP<Core::IProgressController> const& progress,
                  Callback callback, RowWriter writer = {}, WrittenCallback written = {})
    {
        auto registration = std::make_unique<RegData>();
        registration->generation = ++m_lastGeneration;
        registration->parentId = parentId;
        registration->progress = progress ? progress : SP<Core::IProgressController>(new Core::ProgressControllerStub);
        registration->callback = std::move(callback);
        registration->writer = std::move(writer);
        registration->written = std::move(written);
        registration->count = static_cast<std::size_t>(paths.size());
        m_registration = std::move(registration);
        Reset();
        if (paths.isEmpty()) {
            Finish({}, {});
            return;
        }
        std::size_t order = 0;
        for (auto const& path : paths) {
            auto record = std::make_unique<ThreadWorkerParameter>();
            record->generation = m_registration->generation;
            record->order = order++;
            record->path = Sorvent::FromNative(FromQString(path));
            Enqueue(std::move(record));
        }
    }

    // The manager whose writer runs on the calling thread, if any.
    static Impl const* WriterOfThisThread() { return t_writer; }

    bool RunOnGuiThread(std::function<void()> const& call) const
    {
        if (QThread::currentThread() == m_forwarder.thread()) {
            call();
            return true;
        }
        struct Waiting {
            std::mutex mutex;
            std::condition_variable done;
            bool ran = false;
            std::exception_ptr failure;
        };
        auto waiting = std::make_shared<Waiting>();
        // Runs only while the manager lives: the forwarder goes with it, and the destructor, on the GUI
        // thread, wakes this wait before that.
        m_forwarder.Forward([waiting, &call] {
            std::exception_ptr failure;
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard<std::mutex> lock(waiting->mutex);
            waiting->ran = true;
            waiting->failure = failure;
            waiting->done.notify_all();
        });
        std::unique_lock<std::mutex> lock(waiting->mutex);
        while (!waiting->done.wait_for(lock, std::chrono::milliseconds(20), [&] { return waiting->ran; }))
            if (m_stopping.load())
                return false;
        if (waiting->failure)
            std::rethrow_exception(waiting->failure);
        return true;
    }

    std::size_t LastFailedCount() const { return static_cast<std::size_t>(m_lastFailed.size()); }
    QList<Util::UnreadableFile> LastFailures() const { return m_lastFailed; }

private:
    struct RegData {
        unsigned long long generation = 0;
        QString parentId;
        SP<Core::IProgressController> progress;
        Callback callback;
        RowWriter writer;
        WrittenCallback written;
        std::size_t count = 0;
        QList<Util::UnreadableFile> failed;
        std::vector<ThreadWorkerResult> results;
    };

    void EnqueueImpl(std::unique_ptr<ThreadWorkerParameter>&& record) const override
    {
        m_queue.Push(std::move(record));
        m_queued.notify_one();
    }
    void DequeueImpl(std::unique_ptr<ThreadWorkerParameter>& record) const override { m_queue.Pop(record); }
    void ResetImpl() const override { m_queue.Clear(); }
    bool IsReadyImpl() const override { return !m_queue.Empty(); }

    ThreadWorkerResult Work(ThreadWorkerParameter const& record) const override
    {
        ThreadWorkerResult result;
        result.generation = record.generation;
        result.order = record.order;
        result.path = record.path;
        auto const metadata = Util::GetMetadata(record.path);
        CheckIsPicture(record.path, metadata);
        result.date_time = DateTimeOf(metadata, record.path);
        auto const position = Util::GetGPSData(metadata);
        if (position.IsValid())
            result.placeId = m_geoManager->FindPlace(position).id;
        auto const camera = Util::GetCameraModel(metadata);
        if (!camera.isEmpty())
            result.attributes.emplace_back(CAMERA_MODEL_ATTRIBUTE, camera);
        result.fileSize = record.path.file_size();
        return result;
    }

    void ProcessResult(ThreadWorkerResult&& result) override
    {
        m_forwarder.Forward([this, result = std::move(result)]() mutable { OnResult(std::move(result)); });
    }

    // A file that cannot be read still arrives, so that its import ends. One that no longer passes the
    // read test (it went, or lost its permissions) is told as unreadable, the others as no photo.
    void ProcessError(std::unique_ptr<ThreadWorkerParameter>&& record, boost::exception_ptr error) override
    {
        ThreadWorkerResult failed;
        failed.generation = record->generation;
        failed.order = record->order;
        failed.failed = true;
        failed.path = record->path;
        auto const check = Util::CheckFilesReadableWithReasons({record->path.toQString()});
        if (check.unreadable.isEmpty()) {
            failed.reason = ReasonOf(error, record->path);
        } else {
            failed.reason = check.unreadable.front().reason;
            failed.kind = check.unreadable.front().kind;
        }
        m_forwarder.Forward([this, failed = std::move(failed)]() mutable { OnResult(std::move(failed)); });
    }

    // The other readers beside the worker's own thread: each takes the newest record of the same stack
    // and reads its file as the worker does, so that the files of one import are read several at once.
    void RunReader()
    {
        for (;;) {
            std::unique_ptr<ThreadWorkerParameter> record;
            {
                std::unique_lock<std::mutex> lock(QueueMutex());
                m_queued.wait(lock, [this] { return m_readersStopping || !m_queue.Empty(); });
                if (m_readersStopping)
                    return;
                m_queue.Pop(record);
            }
            if (record)
                RunOne(std::move(record));
        }
    }

    // A reader in the middle of a file finishes it; its result is dropped with the registration.
    void StopReaders()
    {
        {
            std::lock_guard<std::mutex> lock(QueueMutex());
            m_readersStopping = true;
        }
        m_queued.notify_all();
        for (auto& reader : m_readers)
            reader.join();
    }

    void OnResult(ThreadWorkerResult&& result)
    {
        if (!m_registration || m_registration->generation != result.generation)
            return;
        if (result.failed)
            m_registration->failed.append({result.path.toQString(), result.reason, result.kind});
        else
            m_registration->results.push_back(std::move(result));
        m_registration->progress->IncProgress(1);
        if (m_registration->progress->CheckForStop()) {
            Reset();
            Finish({}, {});
            return;
        }
        if (m_registration->results.size() + static_cast<std::size_t>(m_registration->failed.size()) <
            m_registration->count)
            return;
        BuildAndFinish();
    }

    // The results come in as the readers finish; the batch keeps the order in which one reader takes
    // the paths off the stack: from the last path of the list back to the first.
    void BuildAndFinish()
    {
        auto& results = m_registration->results;
        std::sort(results.begin(), results.end(),
                  [](ThreadWorkerResult const& a, ThreadWorkerResult const& b) { return a.order > b.order; });
        if (m_registration->written && m_registration->results.size() > WRITTEN_WHERE_SHOWN) {
            Write(End());
            return;
        }
        DataModels items;
        AttributeMap attributes;
        Build(m_registration->results, items, attributes);
        Finish(items, attributes);
    }

    static void Build(std::vector<ThreadWorkerResult> const& results, DataModels& items, AttributeMap& attributes)
    {
        items.reserve(results.size());
        for (auto const& result : results) {
            auto const id = Sorvent::GenerateUuid();
            if (!result.attributes.empty())
                attributes[id] = result.attributes;
            auto const name = QString::fromStdString(result.path.stem().utf8string());
            items.emplace_back(name, id, ItemType::Photo, result.path, result.date_time, result.fileSize,
                               DataModel::GeoInfo(result.placeId, {}, {}), QDateTime());
        }
    }

    // The registration ends before its callback runs, so the callback may start the next import.
    std::unique_ptr<RegData> End()
    {
        auto registration = std::move(m_registration);
        m_lastFailed = registration->failed;
        if (!registration->failed.isEmpty())
            LOG(WARNING) << registration->failed.size() << " of " << registration->count << " files could not be read";
        return registration;
    }

    void Finish(DataModels const& items, AttributeMap const& attributes)
    {
        auto const registration = End();
        if (!registration->written)
            registration->callback(registration->parentId, items, attributes);
        else if (items.empty())
            registration->written(registration->parentId, items, attributes, {}, nullptr);
        else
            WriteHere(*registration, items, attributes);
    }

    // A few rows take the connection no longer than one part of a long write would: they are written
    // where they are shown, with no moment in which they are stored but not yet shown.
    static void WriteHere(RegData const& registration, DataModels const& items, AttributeMap const& attributes)
    {
        std::vector<QString> ids;
        std::exception_ptr failure;
        try {
            ids = registration.writer(items, attributes);
        } catch (...) {
            failure = std::current_exception();
        }
        registration.written(registration.parentId, items, attributes, ids, failure);
    }

    // Many rows are made and written on the writer thread, so that the GUI thread only shows them; their
    // ids come back to it in the order of the writes.
    void Write(std::unique_ptr<RegData> registration)
    {
        std::shared_ptr<RegData> job(std::move(registration));
        // The registration holds the caller's objects: it goes to the GUI thread whole, and ends there.
        auto work = [this, job]() mutable {
            auto items = std::make_shared<DataModels>();
            auto attributes = std::make_shared<AttributeMap>();
            std::vector<QString> ids;
            std::exception_ptr failure;
            try {
                Build(job->results, *items, *attributes);
                job->results.clear();
                ids = job->writer(*items, *attributes);
            } catch (...) {
                failure = std::current_exception();
            }
            m_forwarder.Forward([job = std::move(job), items, attributes, ids = std::move(ids), failure] {
                job->written(job->parentId, *items, *attributes, ids, failure);
            });
        };
        std::lock_guard<std::mutex> lock(m_writerMutex);
        m_writes.push_back(std::move(work));
        if (!m_writerThread.joinable())
            m_writerThread = std::thread([this] { RunWriter(); });
        m_writerWake.notify_one();
    }

    void RunWriter()
    {
        t_writer = this;
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> lock(m_writerMutex);
                m_writerWake.wait(lock, [this] { return m_stopping.load() || !m_writes.empty(); });
                if (m_writes.empty())
                    return;
                work = std::move(m_writes.front());
                m_writes.pop_front();
            }
            work();
        }
    }

    // A write that has begun is finished (its rows stay whole); writes not begun are dropped.
    void StopWriter()
    {
        {
            std::lock_guard<std::mutex> lock(m_writerMutex);
            m_stopping = true;
            m_writes.clear();
            m_writerWake.notify_all();
        }
        if (m_writerThread.joinable())
            m_writerThread.join();
    }

    SP<Ambrel::IGeoManager> const m_geoManager;
    mutable Ambrel::LifoQueue<ThreadWorkerParameter> m_queue;
    mutable Util::FunctorExecutionForwarder m_forwarder;
    std::unique_ptr<RegData> m_registration;
    unsigned long long m_lastGeneration = 0;
    QList<Util::UnreadableFile> m_lastFailed;
    std::atomic<bool> m_stopping{false};
    std::mutex m_writerMutex;
    std::condition_variable m_writerWake;
    std::deque<std::function<void()>> m_writes;
    std::thread m_writerThread;
    // Woken under the queue's mutex when a record is queued or the readers stop.
    mutable std::condition_variable m_queued;
    bool m_readersStopping = false;
    std::vector<std::thread> m_readers;
    static thread_local Impl const* t_writer;
};

thread_local AddFilesManager::Impl const* AddFilesManager::Impl::t_writer = nullptr;

AddFilesManager::AddFilesManager(SP<Ambrel::IGeoManager> const& geoManager) : m_geoManager(geoManager)
{}

AddFilesManager::~AddFilesManager()
{
    m_impl.reset();
}

void AddFilesManager::AddFiles(QString const& parentId, QList<QString> const& paths,
                               SP<Core::IProgressController> const& progress, Callback callback)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>(m_geoManager);
    m_impl->AddFiles(parentId, paths, progress, std::move(callback));
}

void AddFilesManager::AddFiles(QString const& parentId, QList<QString> const& paths,
                               SP<Core::IProgressController> const& progress, RowWriter writer,
                               WrittenCallback callback)
{
    if (!m_impl)
        m_impl = std::make_unique<Impl>(m_geoManager);
    m_impl->AddFiles(parentId, paths, progress, nullptr, std::move(writer), std::move(callback));
}

bool AddFilesManager::RunOnGuiThread(std::function<void()> const& call)
{
    if (Impl const* writer = Impl::WriterOfThisThread())
        return writer->RunOnGuiThread(call);
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        call();
        return true;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

std::size_t AddFilesManager::LastFailedCount() const
{
    return m_impl ? m_impl->LastFailedCount() : 0;
}

QList<QString> AddFilesManager::LastFailedPaths() const
{
    QList<QString> paths;
    for (auto const& failure : LastFailures())
        paths.append(failure.path);
    return paths;
}

QList<Util::UnreadableFile> AddFilesManager::LastFailures() const
{
    return m_impl ? m_impl->LastFailures() : QList<Util::UnreadableFile>();
}

} // namespace Kelvor::Brisken
