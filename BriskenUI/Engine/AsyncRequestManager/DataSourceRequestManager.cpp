/*
 * Answers the views' questions about catalogue items (child count, days left in the archive,
 * membership in a parent) without making the asker wait for the data source. A slot passes the
 * question to Impl, which notes the requester under its id and question type, then queues a record
 * that holds ids but no pointer. Work reads the answer, ProcessResult forwards it, and Deliver
 * looks the requester up again before calling it. Membership answers are also cached, and a cached
 * one is given at once, inside the registering call.
 */
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequestManager.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/DateCountStrings.h"

#include "AmbrelInt/LifoQueue.h"
#include "AmbrelInt/ThreadWorker.h"

#include "DataBase/YieldingReads.h"

#include "Oskelt/FunctorExecutionForwarder.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <map>
#include <mutex>

namespace Kelvor::Brisken {
namespace {

using RequestType = DataSourceRequestManager::RequestType;

constexpr int ARCHIVE_MOVE_TIME_ATTRIBUTE = 3;
constexpr int DEFAULT_ARCHIVE_DURATION = 30;

struct ThreadWorkerParameter {
    std::uint64_t requestId = 0;
    RequestType type = RequestType::ChildrenCount;
    QString id;
    QString parentId;
};

struct ThreadWorkerResult {
    std::uint64_t requestId = 0;
    RequestType type = RequestType::ChildrenCount;
    QString id;
    QString parentId;
    int value = 0;
};

// The default serves both when there is no settings manager and as the fallback handed to Read.
int ReadArchiveDuration()
{
    auto const settings = App::Application::GetSettingsManager();
    if (!settings)
        return DEFAULT_ARCHIVE_DURATION;
    return settings->Read(SystemID::ArchiveStorageDuration, DEFAULT_ARCHIVE_DURATION).toInt();
}

} // namespace

class DataSourceRequestManager::Impl final : private Ambrel::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult> {
public:
    explicit Impl(std::shared_ptr<IDataSource> const& dataSource)
        : ThreadWorker("DataSource async manager"), m_dataSource(dataSource)
    {
        // Started in the body, when the queue, the maps and the data source already exist for the
        // worker to use.
        WaitForStart(Priority::Normal);
    }
    // The worker has to stop here, while the overrides and members it uses are still alive; in the
    // base destructor they would be gone already.
    ~Impl() override { WaitForStop(); }

    void RegisterRequestId(IDataSourceRequester* requester, RequestType type, QString const& id)
    {
        // Registration comes before queueing because Deliver drops an answer that finds no
        // registration. While a question of this type is still open for the requester, Register
        // returns false and nothing is queued, so a client that turns to another item must
        // unregister first.
        if (Register(requester, type, id, {}))
            Enqueue(std::make_unique<ThreadWorkerParameter>(ThreadWorkerParameter{requester->GetId(), type, id, {}}));
    }

    void RegisterRequestIsChildOf(IDataSourceRequester* requester, QString const& id, QString const& parentId)
    {
        // The cache is keyed by item first and parent second. It has no lock of its own, so this
        // method, CacheCleanup and Deliver have to run on the same thread.
        auto const cached = m_isChildOfCache.find({id, parentId});
        if (cached != m_isChildOfCache.end()) {
            requester->SetIsChildOf(cached->second);
            return;
        }
        if (Register(requester, RequestType::IsChildOf, id, parentId))
            Enqueue(std::make_unique<ThreadWorkerParameter>(
                ThreadWorkerParameter{requester->GetId(), RequestType::IsChildOf, id, parentId}));
    }

    // Withdraws the requester's open questions of all three types. Records already queued stay
    // there and are still worked on, but Deliver finds no registration for them. The registrations
    // hold raw pointers, so a requester must be withdrawn before it is destroyed.
    void UnregisterRequest(IDataSourceRequester* requester)
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        auto const id = requester->GetId();
        for (auto type : {RequestType::ChildrenCount, RequestType::DaysLeft, RequestType::IsChildOf})
            m_registrations.erase({id, type});
    }

    // An empty list means that everything may have changed and clears the whole cache. Otherwise
    // each entry names a parent and its affected items: {P, {a, b}} drops the answers for (a, P)
    // and (b, P) and keeps the rest.
    void CacheCleanup(std::vector<std::pair<QString, std::vector<QString>>> const& changes)
    {
        if (changes.empty()) {
            m_isChildOfCache.clear();
            return;
        }
        for (auto const& [parentId, ids] : changes)
            for (auto const& id : ids)
                m_isChildOfCache.erase({id, parentId});
    }

private:
    using Key = std::pair<std::uint64_t, RequestType>;
    // A client (a reused tile) may withdraw a question and ask one of the same kind about another
    // item: an answer is delivered only to the question it answers.
    struct Registration {
        IDataSourceRequester* requester = nullptr;
        QString id;
        QString parentId;
    };

    bool Register(IDataSourceRequester* requester, RequestType type, QString const& id, QString const& parentId)
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        // emplace leaves an existing entry untouched, so the result tells whether the question is
        // new. As the type is part of the key, one requester can have a child count and a
        // days-left question open side by side.
        return m_registrations.emplace(Key{requester->GetId(), type}, Registration{requester, id, parentId}).second;
    }

    void EnqueueImpl(std::unique_ptr<ThreadWorkerParameter>&& record) const override
    {
        m_queue.Push(std::move(record));
    }

    void DequeueImpl(std::unique_ptr<ThreadWorkerParameter>& record) const override { m_queue.Pop(record); }

    void ResetImpl() const override { m_queue.Clear(); }
    bool IsReadyImpl() const override { return !m_queue.Empty(); }

    // The views' questions can wait: their reads give way to the GUI thread (or any other) when it
    // waits for the catalogue, and a question whose read was cut short for it is asked again.
    ThreadWorkerResult Work(ThreadWorkerParameter const& record) const override
    {
        Ambrel::YieldingReads yielding;
        for (;;) {
            // Each pass starts with a clean mark; a yield left over from the pass before would
            // make a complete answer look cut short and repeat the loop.
            yielding.Clear();
            try {
                ThreadWorkerResult result = Answer(record);
                if (!yielding.Yielded())
                    return result;
            } catch (...) {
                // An exception during a yielded read counts as part of the interruption and leads
                // to another try; without a yield it is a real failure and leaves the loop.
                if (!yielding.Yielded())
                    throw;
            }
        }
    }

    ThreadWorkerResult Answer(ThreadWorkerParameter const& record) const
    {
        ThreadWorkerResult result{record.requestId, record.type, record.id, record.parentId, 0};
        switch (record.type) {
        case RequestType::ChildrenCount:
            result.value = m_dataSource->GetChildrenCount(record.id);
            break;
        case RequestType::DaysLeft:
            result.value = WorkDaysLeft(record.id);
            break;
        case RequestType::IsChildOf:
            // The data source is asked which items of a one-element list belong to the parent; a
            // non-empty reply becomes 1, an empty one 0.
            result.value = !m_dataSource->IsChildrenOf(record.parentId, {record.id}).empty();
            break;
        }
        return result;
    }

    // Days left are the storage duration minus the days since the move: with a duration of 30 and
    // 12 days passed the result is 18, and after 33 days it is -3. An item without a move time
    // gives 0, which Deliver does not pass on.
    int WorkDaysLeft(QString const& id) const
    {
        // A negative value means not read yet. The duration is then kept for the following
        // questions, until ProcessResult finds the queue empty.
        if (m_archiveDuration < 0)
            m_archiveDuration = ReadArchiveDuration();
        QString const movedAt = m_dataSource->GetDataAttribute(id, ARCHIVE_MOVE_TIME_ATTRIBUTE);
        if (movedAt.isEmpty())
            return 0;
        return m_archiveDuration - Util::DaysToCurrent(movedAt);
    }

    void ProcessResult(ThreadWorkerResult&& result) override
    {
        {
            // Once no question is waiting, the duration is forgotten, so the next batch reads the
            // setting afresh and picks up a change. The queue's mutex is held because the check
            // looks at the queue, and is released before the result is forwarded.
            std::lock_guard<std::mutex> queue(QueueMutex());
            if (!IsReadyImpl())
                m_archiveDuration = -1;
        }
        m_forwarder.Forward([this, result = std::move(result)] { Deliver(result); });
    }

    // A failed question is forgotten, so that the client's next question of that kind is asked again.
    void ProcessError(std::unique_ptr<ThreadWorkerParameter>&& record, boost::exception_ptr) override
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        auto const found = m_registrations.find({record->requestId, record->type});
        // The id is compared because the requester may meanwhile have withdrawn this question and
        // asked about another item, whose registration must survive the failure.
        if (found != m_registrations.end() && found->second.id == record->id)
            m_registrations.erase(found);
    }

    // Takes the registration out under the lock, then calls the requester with the lock released.
    // The requester can therefore ask again or unregister from inside its setter: the mutex is not
    // recursive, and the old entry no longer blocks a new question of that type.
    void Deliver(ThreadWorkerResult const& result)
    {
        IDataSourceRequester* requester = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_registrationMutex);
            auto const found = m_registrations.find({result.requestId, result.type});
            if (found == m_registrations.end() || found->second.id != result.id ||
                found->second.parentId != result.parentId)
                return;
            requester = found->second.requester;
            m_registrations.erase(found);
        }
        switch (result.type) {
        case RequestType::ChildrenCount:
            requester->SetChildrenCount(result.value);
            break;
        case RequestType::DaysLeft:
            if (result.value != 0)
                requester->SetDaysLeft(result.value);
            break;
        case RequestType::IsChildOf:
            // Reached only by answers still wanted, so the result of a withdrawn question does not
            // enter the cache.
            m_isChildOfCache[{result.id, result.parentId}] = result.value != 0;
            requester->SetIsChildOf(result.value != 0);
            break;
        }
    }

    std::shared_ptr<IDataSource> const m_dataSource;
    Util::FunctorExecutionForwarder m_forwarder;
    mutable Ambrel::LifoQueue<ThreadWorkerParameter> m_queue;
    std::mutex m_registrationMutex;
    std::map<Key, Registration> m_registrations;
    // Days an item stays in the archive, or -1 when the setting has to be read before the next
    // use.
    mutable int m_archiveDuration = -1;
    std::map<std::pair<QString, QString>, bool> m_isChildOfCache;
};

Ambrel::ICache* DataSourceRequestManager::Create(std::shared_ptr<IDataSource> const& dataSource, QObject* parent)
{
    return new DataSourceRequestManager(dataSource, parent);
}

DataSourceRequestManager::DataSourceRequestManager(std::shared_ptr<IDataSource> const& dataSource, QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Impl>(dataSource))
{
    using Util::ObjectsConnector;
    // SLOT turns the signature into text, so a slot renamed or given other parameter types still
    // compiles here but no longer matches; both places must be changed together.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET, this,
                                       SLOT(OnIsChildOfCacheReset(
                                           const std::vector<std::pair<QString, std::vector<QString>>>&)),
                                       false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT, this,
                                       SLOT(OnRegisterRequestChildrenCount(IDataSourceRequester*, const QString&)),
                                       false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::REGISTER_DATASOURCE_REQUEST_DAYS_LEFT, this,
                                       SLOT(OnRegisterRequestDaysLeft(IDataSourceRequester*, const QString&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF, this,
                                       SLOT(OnRegisterRequestIsChildOf(IDataSourceRequester*, const QString&,
                                                                       const QString&)),
                                       false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::UNREGISTER_DATASOURCE_REQUEST, this,
                                       SLOT(OnUnregisterRequest(IDataSourceRequester*)), false);
}

DataSourceRequestManager::~DataSourceRequestManager() = default;

void DataSourceRequestManager::Reset()
{
    // The empty list clears all cached membership answers; open questions stay registered and are
    // still answered.
    m_impl->CacheCleanup({});
}

void DataSourceRequestManager::OnIsChildOfCacheReset(
    const std::vector<std::pair<QString, std::vector<QString>>>& changes)
{
    m_impl->CacheCleanup(changes);
}

void DataSourceRequestManager::OnRegisterRequestChildrenCount(IDataSourceRequester* requester, const QString& id)
{
    m_impl->RegisterRequestId(requester, RequestType::ChildrenCount, id);
}

void DataSourceRequestManager::OnRegisterRequestDaysLeft(IDataSourceRequester* requester, const QString& id)
{
    m_impl->RegisterRequestId(requester, RequestType::DaysLeft, id);
}

void DataSourceRequestManager::OnRegisterRequestIsChildOf(IDataSourceRequester* requester, const QString& id,
                                                          const QString& parentId)
{
    m_impl->RegisterRequestIsChildOf(requester, id, parentId);
}

void DataSourceRequestManager::OnUnregisterRequest(IDataSourceRequester* requester)
{
    m_impl->UnregisterRequest(requester);
}

} // namespace Kelvor::Brisken
