/*
 * Collects catalogue items whose files are to be read again, reads the files in a worker and hands
 * the refreshed items on as one batch. A request puts the item in the pending map and a small
 * record of id and path in the queue; the worker turns that record into a result, which is written
 * back into the pending item. When the queue is empty and no record is in work, a delayed flush
 * moves the whole map out and emits it through the manager's two signals. The map has its own
 * mutex, apart from the queue's.
 */
#include "BriskenUI/Engine/AsyncRequestManager/UpdateFilesManager.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "AmbrelInt/LifoQueue.h"
#include "AmbrelInt/ThreadWorker.h"

#include "BriskenInt/FileAccessLockerGuard.h"
#include "BriskenInt/IObjectsConnectorID.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Oskelt/FunctorExecutionForwarder.h"
#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/FileDateTime.h"

#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <map>
#include <mutex>

namespace Kelvor::Brisken {
namespace {

struct ThreadWorkerParameter {
    QString id;
    ioPath path;
};

struct ThreadWorkerResult {
    QString id;
    ioPath path;
    std::uint64_t fileSize = 0;
    QDateTime date_time;
    DataModel::GeoInfo geo;
};

} // namespace

// Inherits the worker privately, so the manager can only build it, destroy it and call Register.
class UpdateFilesManager::Impl final : private Ambrel::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult> {
public:
    using Callback = std::function<void(DataModels&&)>;

    Impl(Ambrel::IGeoManager& geoManager, IFileAccessLocker& locker, std::chrono::milliseconds flushDelay,
         Callback callback)
        : ThreadWorker("Update files manager"), m_geoManager(geoManager), m_locker(locker), m_flushDelay(flushDelay),
          m_callback(std::move(callback))
    {
        // Called in the body, when the members that the worker's hooks use are already built.
        WaitForStart(Priority::Normal);
    }
    // The worker has to stop before the members its hooks use are destroyed.
    ~Impl() override { WaitForStop(); }

    void Register(DataModel const& item)
    {
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            // An id already pending is neither replaced nor queued twice. The entry goes in before
            // the record is queued, as Apply drops a result whose id it can't find.
            if (!m_pending.emplace(item.id, item).second)
                return;
        }
        auto record = std::make_unique<ThreadWorkerParameter>();
        record->id = item.id;
        record->path = item.path;
        Enqueue(std::move(record));
    }

private:
    void EnqueueImpl(std::unique_ptr<ThreadWorkerParameter>&& record) const override
    {
        m_queue.Push(std::move(record));
    }
    // A record taken counts as in work until its result or error is in, so no flush overtakes it.
    void DequeueImpl(std::unique_ptr<ThreadWorkerParameter>& record) const override
    {
        // With nothing queued the record stays as it was and the count must not rise, or Idle
        // would never hold again.
        if (m_queue.Empty())
            return;
        m_queue.Pop(record);
        ++m_inWork;
    }
    void ResetImpl() const override { m_queue.Clear(); }
    bool IsReadyImpl() const override { return !m_queue.Empty(); }

    bool Idle() const
    {
        // An empty queue isn't enough: the last record may still be being read, and its item would
        // go out stale.
        std::lock_guard<std::mutex> lock(QueueMutex());
        return !IsReadyImpl() && m_inWork == 0;
    }

    ThreadWorkerResult Work(ThreadWorkerParameter const& record) const override
    {
        // The size of 0 marks a result without data: a missing file returns it as it stands, and
        // Apply then ignores the current time set here.
        ThreadWorkerResult result{record.id, record.path, 0, QDateTime::currentDateTime(), {}};
        if (!record.path.exists())
            return result;
        SP<Proc::IImageMetadata> metadata;
        {
            // The lock covers the metadata and size reads and is released before the place lookup.
            FileAccessLockerGuard lock(m_locker, record.path);
            metadata = Util::GetMetadata(record.path);
            result.fileSize = record.path.file_size();
        }
        auto date = Sorvent::GetFileDateTime(metadata);
        // The date from the metadata wins; the file's modification time stands in when there is
        // none.
        result.date_time = date.isValid() ? date : QFileInfo(record.path.toQString()).lastModified();
        auto const position = Util::GetGPSData(metadata);
        if (position.IsValid()) {
            auto const place = m_geoManager.FindPlace(position);
            if (place.id != 0)
                result.geo = DataModel::GeoInfo(place.id, QString::fromStdString(place.place),
                                                QString::fromStdString(place.country));
        }
        return result;
    }

    void ProcessResult(ThreadWorkerResult&& result) override
    {
        // Stores the result before the count drops; the other way round a flush could send the
        // item without it.
        Apply(result);
        --m_inWork;
        ScheduleFlushIfIdle();
    }

    // The item stays as registered and goes out with the next batch.
    void ProcessError(std::unique_ptr<ThreadWorkerParameter>&&, boost::exception_ptr) override
    {
        --m_inWork;
        ScheduleFlushIfIdle();
    }

    void Apply(ThreadWorkerResult const& result)
    {
        // Nothing was read from a missing or empty file, so the item keeps its registered fields.
        if (result.fileSize == 0)
            return;
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        auto const pending = m_pending.find(result.id);
        if (pending == m_pending.end())
            return;
        auto& item = pending->second;
        // The name is the file name without its extension: cat.jpg gives cat.
        item.name = QString::fromStdString(result.path.stem().utf8string());
        item.file_size = result.fileSize;
        item.date_time = result.date_time;
        // Assigned even when no place was found, which clears the item's earlier place.
        item.geo = result.geo;
    }

    void ScheduleFlushIfIdle()
    {
        if (!Idle())
            return;
        // A later idle moment adds a timer and doesn't restart the first. With a delay of 200 ms
        // and idle moments at 0 and 150 ms, the flush at 200 ms takes the items and the one at 350
        // ms finds none.
        m_forwarder.Forward([this] {
            // The forwarder is the timer's context: a flush never runs after the manager is gone.
            QTimer::singleShot(static_cast<int>(m_flushDelay.count()), Qt::PreciseTimer, &m_forwarder,
                               [this] { Flush(); });
        });
    }

    void Flush()
    {
        // Work that came in during the wait keeps the batch back; its own end schedules the next
        // flush.
        if (!Idle())
            return;
        DataModels items;
        {
            std::lock_guard<std::mutex> lock(m_pendingMutex);
            // Items leave in the order of their ids, not of their registration.
            for (auto& [id, item] : m_pending)
                items.push_back(std::move(item));
            m_pending.clear();
        }
        // Two idle moments can each schedule a flush; the later one finds the batch already gone.
        if (items.empty())
            return;
        // Called without the mutex, so a receiver may register a file again from within the signal
        // without a deadlock.
        m_callback(std::move(items));
    }

    Ambrel::IGeoManager& m_geoManager;
    IFileAccessLocker& m_locker;
    std::chrono::milliseconds const m_flushDelay;
    Callback const m_callback;
    std::mutex m_pendingMutex;
    // Mutable, like the counter, because the worker's queue hooks are const.
    mutable Ambrel::LifoQueue<ThreadWorkerParameter> m_queue;
    mutable std::atomic<int> m_inWork{0};
    std::map<QString, DataModel> m_pending;
    // Declared last and so destroyed first: its timers go while the members that Flush uses still
    // exist.
    Util::FunctorExecutionForwarder m_forwarder;
};

UpdateFilesManager::UpdateFilesManager(Ambrel::IGeoManager& geoManager, IFileAccessLocker& locker,
                                       std::chrono::milliseconds flushDelay)
    : m_geoManager(geoManager), m_locker(locker), m_flushDelay(flushDelay)
{
    using Util::ObjectsConnector;
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::BEFORE_DATA_UPDATED, this,
                                      SIGNAL(beforeDataUpdated(const DataModels&)), false);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DATA_UPDATED, this,
                                      SIGNAL(dataUpdated(const DataModels&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::REGISTER_UPDATE_REQUEST, this,
                                       SLOT(OnRegisterRequest(const DataModel&)), false);
}

UpdateFilesManager::~UpdateFilesManager() = default;

void UpdateFilesManager::OnRegisterRequest(const DataModel& item)
{
    // The worker is created with the first request, so a manager that gets none runs no thread.
    if (!m_impl)
        m_impl = std::make_unique<Impl>(m_geoManager, m_locker, m_flushDelay,
                                        [this](DataModels&& items) { OnUpdated(std::move(items)); });
    m_impl->Register(item);
}

void UpdateFilesManager::OnUpdated(DataModels&& items)
{
    emit beforeDataUpdated(items);
    emit dataUpdated(items);
}

} // namespace Kelvor::Brisken
